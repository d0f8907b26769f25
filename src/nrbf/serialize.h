/*
 * Walks a record and hands its values to a `StreamWriter`. `writeValue` puts primitives, strings
 * and nulls in place; for anything else it leaves a reference and queues a call of `writeObject`,
 * so nested objects follow later instead of inside their holder. The queued calls hold references
 * to the fields, so the record must stay alive and unchanged until `encode` returns.
 */
#pragma once

#include "nrbf/stream_writer.h"
#include "nrbf/types.h"

namespace nrbf {

/// Turns a record into the objects of a stream. Use it through `serialize`.
class Encoder {
public:
    template <Record T>
    std::string encode(const T& root) && {
        return out_.writeStream([&](ObjectId id) { writeObject(id, root); });
    }

private:
    template <class T>
    void writeValue(const T& value) {
        if constexpr (std::is_arithmetic_v<T>)
            out_.writePrimitive(value);
        else
            out_.writeReference([this, &value](ObjectId id) { writeObject(id, value); });
    }

    void writeValue(const std::string& text) { out_.writeString(text); }

    template <class T>
    void writeValue(const std::optional<T>& optional) {
        if (optional) return writeValue(*optional);
        out_.writeNull();
    }

    template <Record T>
    void writeObject(ObjectId id, const T& record) {
        static const ClassInfo info = classOf<T>();
        out_.beginObject(id, info);
        // `classOf` declares the members through the same `T::members`, which keeps the values in
        // the declared order.
        T::members(record, [this](std::string_view, const auto& field) { this->writeValue(field); });
    }

    template <class T>
    void writeObject(ObjectId id, const std::vector<T>& list) {
        static const ClassInfo info = listClassOf(typeOf<T>());
        const auto size = static_cast<std::int32_t>(list.size());
        const std::int32_t changeCount = size;
        out_.beginObject(id, info);
        // The three values follow the member order of `listClassOf`. The items become an array
        // with an id of its own, written later: a list of 3 puts a reference, 3 and 3 here.
        out_.writeReference([this, &list](ObjectId itemsId) { writeArray(itemsId, list); });
        out_.writePrimitive(size);
        out_.writePrimitive(changeCount);
    }

    // `Array` derives from `std::vector`, so without this overload it would be written as a list.
    template <class T>
    void writeObject(ObjectId id, const Array<T>& array) {
        writeArray(id, array);
    }

    template <class T, std::size_t Length>
    void writeObject(ObjectId id, const std::array<T, Length>& array) {
        writeArray(id, array);
    }

    template <class Items>
    void writeArray(ObjectId id, const Items& items) {
        out_.beginArray(id, items.size(), typeOf<typename Items::value_type>());
        for (const auto& item : items)
            writeValue(item);
    }

    StreamWriter out_;
};

/// The bytes of a stream that holds `record`.
template <Record T>
std::string serialize(const T& record) {
    return Encoder().encode(record);
}

} // namespace nrbf
