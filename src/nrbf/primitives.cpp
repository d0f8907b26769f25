/*
 * Reads bare primitives, keeping the value of a `bool`, an `int32` or a `float` and leaving an
 * `OtherPrimitive` for the other known types. Those must still be skipped by their exact width,
 * since nothing in the stream marks where the next value begins.
 */
#include "nrbf/primitives.h"

#include <bit>

namespace nrbf {
namespace {

/// Characters are stored in UTF-8 but counted in UTF-16 units, of which a four-byte one takes two.
std::size_t skipCharacter(ByteReader& in) {
    // The leading ones of the first byte give the length: 0x41 has none and stands alone, 0xE2 has
    // three, so two more bytes follow.
    const int length = std::max(std::countl_one(in.byte()), 1);
    in.take(length - 1);
    return length == 4 ? 2 : 1;
}

void skipPrimitive(ByteReader& in, PrimitiveType type) {
    using enum PrimitiveType;
    switch (type) {
    case Char: skipCharacter(in); break;
    case Decimal: in.text(); break;
    case Byte:
    case SByte: in.take(1); break;
    case Int16:
    case UInt16: in.take(2); break;
    case UInt32: in.take(4); break;
    case Double:
    case Int64:
    case UInt64:
    case TimeSpan:
    case DateTime: in.take(8); break;
    default: throw FormatError("a primitive is of an unknown type");
    }
}

} // namespace

Value readPrimitive(ByteReader& in, PrimitiveType type) {
    switch (type) {
    case PrimitiveType::Boolean: return in.byte() != 0;
    case PrimitiveType::Int32: return in.int32();
    case PrimitiveType::Single: return std::bit_cast<float>(in.int32());
    default: skipPrimitive(in, type); return OtherPrimitive{};
    }
}

std::vector<Value> readPrimitives(ByteReader& in, PrimitiveType type, std::size_t count) {
    std::vector<Value> items;
    while (items.size() < count) {
        // Adds one item per UTF-16 unit to keep in step with `count`: a four-byte character and an
        // ASCII letter make 3 items.
        if (type == PrimitiveType::Char)
            items.insert(items.end(), skipCharacter(in), OtherPrimitive{});
        else
            items.push_back(readPrimitive(in, type));
    }
    return items;
}

} // namespace nrbf
