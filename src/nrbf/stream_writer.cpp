/*
 * Builds the bytes of a stream, in the layout that the parser of `parseGraph` reads. `writeStream`
 * puts the header and the library, has the root written, then works through a queue that
 * `writeReference` fills, until no object is left. Ids count up from the library's 2, so the first
 * string or reference gets 3.
 */
#include "nrbf/stream_writer.h"

#include "nrbf/types.h"

#include <bit>

namespace nrbf {

std::string StreamWriter::writeStream(const ObjectWriter& writeRoot) {
    constexpr std::int32_t noRemotingHeaders = -1;
    putRecord(RecordType::SerializedStreamHeader, rootId);
    putInt(noRemotingHeaders);
    putInt(majorVersion);
    putInt(minorVersion);
    putRecord(RecordType::BinaryLibrary, libraryId);
    putText(recordLibrary);

    writeRoot(rootId);
    for (; !waiting_.empty(); waiting_.pop()) {
        // The call may queue further objects. The element stays valid meanwhile, as the deque
        // under `std::queue` keeps references intact when it grows at its end, and it is popped
        // only afterwards.
        const auto& [id, writeObject] = waiting_.front();
        writeObject(id);
    }
    putCode(RecordType::MessageEnd);
    return std::move(bytes_);
}

void StreamWriter::writePrimitive(bool value) {
    putCode(value);
}

void StreamWriter::writePrimitive(std::int32_t value) {
    putInt(value);
}

void StreamWriter::writePrimitive(float value) {
    putInt(std::bit_cast<std::int32_t>(value));
}

void StreamWriter::writeString(std::string_view value) {
    putRecord(RecordType::BinaryObjectString, ++lastId_);
    putText(value);
}

void StreamWriter::writeNull() {
    putCode(RecordType::ObjectNull);
}

void StreamWriter::writeReference(ObjectWriter writeLater) {
    putRecord(RecordType::MemberReference, ++lastId_);
    waiting_.emplace(lastId_, std::move(writeLater));
}

void StreamWriter::beginObject(ObjectId id, const ClassInfo& info) {
    // The first object of a class carries its declaration, and later ones name that object: if 3
    // and 4 are of one class, 4 is written as `ClassWithId` 4, then 3. The name alone is the key,
    // so different classes must not share one.
    const auto [first, isFirst] = firstObjectOfClass_.try_emplace(info.type.name, id);
    if (isFirst) return putClassInfo(id, info);
    putRecord(RecordType::ClassWithId, id);
    putInt(first->second);
}

void StreamWriter::beginArray(ObjectId id, std::size_t length, const TypeInfo& item) {
    if (item.kind == BinaryType::Primitive || item.kind == BinaryType::String) {
        const bool ofStrings = item.kind == BinaryType::String;
        putRecord(ofStrings ? RecordType::ArraySingleString : RecordType::ArraySinglePrimitive, id);
        putCount(length);
    } else {
        constexpr std::size_t rank = 1;
        putRecord(RecordType::BinaryArray, id);
        // An item whose type name ends in "[]" is itself an array, which makes this one jagged.
        putCode(item.name.ends_with("[]") ? ArrayShape::Jagged : ArrayShape::Single);
        putCount(rank);
        putCount(length);
        putCode(item.kind);
    }
    // Completes all three records: the primitive type for primitives, nothing for strings, and
    // whatever the kind just written calls for in a `BinaryArray`.
    putTypeDetails(item);
}

void StreamWriter::putInt(std::int32_t value) {
    // Lowest byte first, as the cast in `putCode` keeps only the low eight bits: 258 becomes 02 01
    // 00 00.
    for (int shift = 0; shift < 32; shift += 8)
        putCode(value >> shift);
}

void StreamWriter::putCount(std::size_t count) {
    putInt(static_cast<std::int32_t>(count));
}

void StreamWriter::putText(std::string_view text) {
    std::size_t length = text.size();
    // Seven bits at a time, lowest first, with the high bit set while more follow: a length of 300
    // becomes AC 02. The length counts bytes, not characters.
    for (; length >= 0x80; length >>= 7)
        putCode(length | 0x80);
    putCode(length);
    bytes_ += text;
}

void StreamWriter::putRecord(RecordType type, ObjectId id) {
    putCode(type);
    putInt(id);
}

void StreamWriter::putTypeDetails(const TypeInfo& type) {
    using enum BinaryType;
    if (type.kind == Primitive || type.kind == PrimitiveArray) putCode(type.primitive);
    if (type.kind == SystemClass || type.kind == Class) putText(type.name);
    if (type.kind == Class) putInt(libraryId);
}

void StreamWriter::putClassInfo(ObjectId id, const ClassInfo& info) {
    const bool isOurs = info.type.kind == BinaryType::Class;
    putRecord(isOurs ? RecordType::ClassWithMembersAndTypes : RecordType::SystemClassWithMembersAndTypes, id);
    putText(info.type.name);
    putCount(info.members.size());
    // Names, kinds and details are three separate runs over the members, because the reader takes
    // them in that order.
    for (const auto& member : info.members)
        putText(member.name);
    for (const auto& member : info.members)
        putCode(member.type.kind);
    for (const auto& member : info.members)
        putTypeDetails(member.type);
    if (isOurs) putInt(libraryId);
}

} // namespace nrbf
