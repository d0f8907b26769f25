#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

/// Puts streams together by hand, with the format's numbers spelled out, so that the reader is not tested
/// against our own writer alone.
namespace nrbf::test {

using Bytes = std::string;

inline Bytes codes(std::initializer_list<int> values) {
    Bytes bytes;
    for (const int value : values)
        bytes += static_cast<char>(value);
    return bytes;
}

inline Bytes ints(std::initializer_list<std::int32_t> values) {
    Bytes bytes;
    for (const std::int32_t value : values)
        bytes += codes({value, value >> 8, value >> 16, value >> 24});
    return bytes;
}

/// For texts of fewer than 128 bytes.
inline Bytes text(const std::string& value) {
    return codes({static_cast<int>(value.size())}) + value;
}

inline Bytes zeros(std::size_t count) {
    Bytes bytes;
    bytes.resize(count);
    return bytes;
}

inline Bytes stringObject(int id, const std::string& value) {
    return codes({6}) + ints({id}) + text(value);
}

inline Bytes reference(int id) {
    return codes({9}) + ints({id});
}

inline Bytes objectArray(int id, int length) {
    return codes({16}) + ints({id, length});
}

inline constexpr int libraryId = 2;

/// One member of a class.
struct Member {
    std::string name;
    int kind;
    Bytes typeDetails;
    Bytes value;
};

inline Member intMember(const std::string& name, int value) {
    return {name, 0, codes({8}), ints({value})};
}

inline Member objectMember(const std::string& name, const Bytes& value) {
    return {name, 2, "", value};
}

inline Bytes classObject(int id, const std::string& name, std::initializer_list<Member> members) {
    Bytes names, kinds, details, values;
    for (const Member& member : members) {
        names += text(member.name);
        kinds += codes({member.kind});
        details += member.typeDetails;
        values += member.value;
    }
    const Bytes head = codes({5}) + ints({id}) + text(name) + ints({static_cast<int>(members.size())});
    return head + names + kinds + details + ints({libraryId}) + values;
}

/// A whole stream whose root has the id 1.
inline Bytes stream(const Bytes& records) {
    const Bytes header = codes({0}) + ints({1, -1, 1, 0});
    return header + codes({12}) + ints({libraryId}) + text("Any library") + records + codes({11});
}

} // namespace nrbf::test
