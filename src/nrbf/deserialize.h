/*
 * Fills a record by walking its members and picking a `read` overload for each field's type.
 * Records, lists and arrays recurse through the same overloads, down to numbers and texts. Each
 * `Decoder` owns the parsed graph, into which the spans and node references point while it works.
 */
#pragma once

#include "nrbf/budget.h"
#include "nrbf/graph.h"
#include "nrbf/record.h"

#include <array>
#include <optional>
#include <span>
#include <type_traits>

namespace nrbf {

/// Turns the objects of a stream into records. Use it through `deserialize`.
class Decoder {
public:
    explicit Decoder(std::string_view bytes);

    template <Record T>
    T root() {
        T record;
        read(graph_.root, record);
        return record;
    }

private:
    template <class T>
    requires std::is_arithmetic_v<T>
    void read(const Value& value, T& number) {
        const T* stored = std::get_if<T>(&value);
        // Null stands for zero, but a stored number must have exactly the type `T`; nothing is
        // converted.
        if (!stored && !isNull(value)) failType();
        number = stored ? *stored : T{};
    }

    void read(const Value& value, std::string& text);

    template <class T>
    void read(const Value& value, std::optional<T>& optional) {
        optional.reset();
        // Null leaves the optional empty. Otherwise the value is created first and filled in
        // place.
        if (!isNull(value)) read(value, optional.emplace());
    }

    template <class T>
    void read(const Value& value, std::vector<T>& list) {
        readItems(listItems(value), list);
    }

    template <class T>
    void read(const Value& value, Array<T>& array) {
        readItems(arrayItems(value), array);
    }

    template <class T, std::size_t Length>
    void read(const Value& value, std::array<T, Length>& array) {
        const auto items = arrayItems(value);
        // A null array counts as empty, so it fails here unless `Length` is 0.
        if (items.size() != Length) fail("has the wrong length");
        for (std::size_t i = 0; i < Length; ++i)
            read(items[i], array[i]);
    }

    template <Record T>
    void read(const Value& value, T& record) {
        const ClassNode& object = objectOf(value, T::className);
        T::members(record, [&](std::string_view name, auto& field) {
            // Set before the lookup and the read, so that a fault in either names this member. A
            // nested record overwrites it with its own members' names, and the next member here
            // sets it anew.
            place_ = name;
            read(memberOf(object, name), field);
        });
    }

    template <class T>
    void readItems(std::span<const Value> values, std::vector<T>& items) {
        // Paid before memory is reserved: 1000 items of 4 bytes cost 4000 units. An array that
        // several members share is paid for each time, as each gets its own copy.
        budget_.spend(values.size() * sizeof(T));
        items.clear();
        items.reserve(values.size());
        for (const Value& value : values) {
            // A number starts out uninitialized here, which is harmless because `read` either
            // assigns it or throws.
            T item;
            read(value, item);
            items.push_back(std::move(item));
        }
    }

    template <class NodeType>
    const NodeType& nodeOf(const Value& value) const;
    const ClassNode& objectOf(const Value& value, std::string_view className) const;
    Value memberOf(const ClassNode& object, std::string_view name);
    std::span<const Value> arrayItems(const Value& value) const;
    std::span<const Value> listItems(const Value& value);

    static bool isNull(const Value& value) { return std::holds_alternative<Null>(value); }
    [[noreturn]] void fail(std::string_view fault) const;
    [[noreturn]] void failType() const;

    Graph graph_;
    Budget budget_;
    std::string place_ = "the root"; ///< The member being read, for messages.
};

/// Reads the one record that `bytes` hold. Members are matched by name, and unknown ones are skipped.
/// Throws `FormatError`, in time and memory bounded by the size of `bytes`.
template <Record T>
T deserialize(std::string_view bytes) {
    // The record is returned by value and its texts are copies, so nothing in it refers to the
    // temporary decoder.
    return Decoder(bytes).root<T>();
}

} // namespace nrbf
