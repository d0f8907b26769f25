/*
 * Turns requests and notices into MessagePack arrays and back. Writer visits the variant and packs
 * its index and fields into one flat list; Reader parses the bytes, picks the alternative by that
 * index and fills it through references. Both take the order of the fields from the same `fields`
 * functions, so the two directions agree. Neither keeps anything between calls, and input that
 * does not fit ends as an empty optional.
 */
#include "net/messages.h"

#include "net/limits.h"

#include <msgpack.hpp>

#include <span>
#include <utility>

namespace net {
namespace {

using msgpack::object;
using Objects = std::span<const object>;

template <class T>
concept Record = requires(T& record) {
    T::fields(record);
};

// A message without members has no `fields` to call. It travels as its index alone: `LeaveRoom` is
// [4].
template <class Message>
auto fieldsOf(Message& message) {
    if constexpr (std::is_empty_v<Message>)
        return std::tuple{};
    else
        return Message::fields(message);
}

class Writer {
public:
    template <class... Messages>
    static std::string encode(const std::variant<Messages...>& message) {
        Writer writer;
        // Joined to the fields before packing, so that all share one array: `JoinRoom` with the
        // name "a" becomes [3, "a"].
        const auto kind = std::tuple{static_cast<int>(message.index())};
        std::visit([&](const auto& body) { writer.putAll(std::tuple_cat(kind, fieldsOf(body))); }, message);
        return std::move(writer.bytes_);
    }

    /// Called by the packer.
    void write(const char* data, std::size_t size) { bytes_.append(data, size); }

private:
    void put(std::monostate) { packer_.pack_nil(); }
    void put(bool flag) { flag ? packer_.pack_true() : packer_.pack_false(); }
    void put(int number) { packer_.pack_int32(number); }
    void put(float number) { packer_.pack_float(number); }
    void put(Refusal refusal) { put(static_cast<int>(refusal)); }
    void put(Receivers receivers) { put(static_cast<int>(receivers)); }
    void put(const std::string& text) {
        packer_.pack_str(text.size()).pack_str_body(text.data(), text.size());
    }

    // No tag says which alternative is held. The reader goes by the MessagePack type alone, so
    // each alternative needs a type it can tell apart.
    void put(const Value& value) {
        std::visit([this](const auto& held) { put(held); }, value.variant());
    }

    template <class T>
    void put(const std::vector<T>& list) {
        packer_.pack_array(list.size());
        for (const T& item : list)
            put(item);
    }

    template <Record T>
    void put(const T& record) {
        putAll(T::fields(record));
    }

    template <class... T>
    void putAll(const std::tuple<T...>& fields) {
        packer_.pack_array(sizeof...(T));
        std::apply([&](const auto&... field) { (put(field), ...); }, fields);
    }

    std::string bytes_;
    // Holds a reference to this Writer, which must therefore stay where it was made; `encode`
    // moves only the bytes out.
    msgpack::packer<Writer> packer_{*this};
};

/// Each `get` fills its target, or returns false for a wrong type or range.
class Reader {
public:
    template <class Message>
    static std::optional<Message> decode(std::string_view bytes, std::size_t maxBytes) {
        if (bytes.size() > maxBytes) return std::nullopt;
        // Owns the memory that `items` points into, so it must outlive the call of `getKind`.
        const msgpack::object_handle parsed = parse(bytes);
        const Objects items = itemsOf(parsed.get());
        int kind = 0;
        if (items.empty() || !get(items.front(), kind)) return std::nullopt;
        return getKind<Message>(kind, items.subspan(1));
    }

private:
    /// Nil unless `bytes` are exactly one object within the limits.
    static msgpack::object_handle parse(std::string_view bytes) {
        // In order: array, map, string, binary, extension, depth. `Joined` uses the whole depth of
        // 4: message, room, list of players, player.
        const msgpack::unpack_limit limit(limits::listLength, 0, limits::requestBytes, 0, 0, limits::nesting);
        try {
            std::size_t used = 0;
            auto parsed = msgpack::unpack(bytes.data(), bytes.size(), used, nullptr, nullptr, limit);
            // `unpack` stops after the first object, so this comparison is what catches trailing
            // bytes.
            if (used == bytes.size()) return parsed;
        } catch (const msgpack::unpack_error&) {
            // Reported like any other object that is no message.
        }
        return {};
    }

    // Tries the alternatives in turn until the index equals `kind`. A kind past the last one ends
    // in the empty result, and so does a negative one, which the comparison turns into a huge
    // unsigned number.
    template <class Message, std::size_t index = 0>
    static std::optional<Message> getKind(int kind, Objects items) {
        if constexpr (index == std::variant_size_v<Message>) {
            return std::nullopt;
        } else {
            if (kind != index) return getKind<Message, index + 1>(kind, items);
            std::variant_alternative_t<index, Message> body;
            if (!getAll(items, fieldsOf(body))) return std::nullopt;
            return Message(std::move(body));
        }
    }

    static Objects itemsOf(const object& from) {
        return from.type == msgpack::type::ARRAY ? Objects(from.via.array.ptr, from.via.array.size)
                                                 : Objects();
    }

    /// A whole number beyond 32 bits can only have been a float.
    template <class Whole>
    static Value numberOf(Whole number) {
        if (std::in_range<std::int32_t>(number)) return static_cast<std::int32_t>(number);
        return static_cast<float>(number);
    }

    static bool get(const object& from, Value& value) {
        switch (from.type) {
        case msgpack::type::NIL: value = {}; return true;
        case msgpack::type::BOOLEAN: value = from.via.boolean; return true;
        case msgpack::type::POSITIVE_INTEGER: value = numberOf(from.via.u64); return true;
        case msgpack::type::NEGATIVE_INTEGER: value = numberOf(from.via.i64); return true;
        case msgpack::type::FLOAT32: value = static_cast<float>(from.via.f64); return true;
        case msgpack::type::STR: value = std::string(from.via.str.ptr, from.via.str.size); return true;
        default: break;
        }
        // Anything else must be a list, so maps and 64-bit floats fail here. The recursion goes no
        // deeper than `parse` allows.
        Values list;
        if (!get(from, list)) return false;
        value = std::move(list);
        return true;
    }

    template <class T>
    requires std::is_integral_v<T> || std::is_same_v<T, std::string>
    static bool get(const object& from, T& target) {
        Value value;
        return get(from, value) && value.read(target);
    }

    template <class Enum>
    static bool getUpTo(Enum last, const object& from, Enum& target) {
        int number = 0;
        // Checked before the cast, so that no number outside the enum gets in. `SeatHeld` is 7, so
        // 8 fails; an enumerator added after it must take its place in the call below.
        if (!get(from, number) || number < 0 || number > static_cast<int>(last)) return false;
        target = static_cast<Enum>(number);
        return true;
    }
    static bool get(const object& from, Refusal& to) { return getUpTo(Refusal::SeatHeld, from, to); }
    static bool get(const object& from, Receivers& to) { return getUpTo(Receivers::Master, from, to); }

    template <class T>
    static bool get(const object& from, std::vector<T>& list) {
        for (const object& item : itemsOf(from))
            if (!get(item, list.emplace_back())) return false;
        // Something that is no array yields no items, and without this test would pass for an
        // empty list.
        return from.type == msgpack::type::ARRAY;
    }

    template <Record T>
    static bool get(const object& from, T& record) {
        return getAll(itemsOf(from), T::fields(record));
    }

    template <class... T>
    static bool getAll(Objects items, std::tuple<T&...> fields) {
        [[maybe_unused]] auto next = items.begin();
        // The count is compared first, so `next` cannot run past the end. The fold goes from left
        // to right and stops at the first field that fails.
        return items.size() == sizeof...(T) &&
               std::apply([&](T&... field) { return (get(*next++, field) && ...); }, fields);
    }
};

/// The greeting of the first protocol.
struct HelloWithoutSecret {
    int protocol = 0;
    std::string gameVersion;
    std::string nickName;
    static auto fields(auto& self) { return std::tie(self.protocol, self.gameVersion, self.nickName); }
};

} // namespace

std::string encode(const Request& request) {
    return Writer::encode(request);
}

std::string encode(const Notice& notice) {
    return Writer::encode(notice);
}

std::optional<Request> decodeRequest(std::string_view bytes) {
    if (auto request = Reader::decode<Request>(bytes, limits::requestBytes)) return request;
    // The first greeting has three fields where `Hello` has four, so it fails above on the count.
    // As the sole alternative here it has the index 0, just like `Hello`, and [0, 1, "v", "Ann"]
    // is read by this second attempt.
    const auto old = Reader::decode<std::variant<HelloWithoutSecret>>(bytes, limits::requestBytes);
    if (!old) return std::nullopt;
    const auto& [protocol, gameVersion, nickName] = std::get<0>(*old);
    return request::Hello{protocol, gameVersion, nickName, {}};
}

std::optional<Notice> decodeNotice(std::string_view bytes) {
    return Reader::decode<Notice>(bytes, limits::noticeBytes);
}

} // namespace net
