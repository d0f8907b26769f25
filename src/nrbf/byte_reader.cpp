/*
 * Cuts basic values off the front of the remaining bytes. Every read ends in `take`, whose bounds
 * check thus covers them all.
 */
#include "nrbf/byte_reader.h"

#include "nrbf/format.h"

namespace nrbf {

std::string_view ByteReader::take(std::size_t count) {
    // Checked before anything is consumed. The view returned points into the caller's bytes.
    if (count > rest_.size()) throw FormatError("the stream is cut short");
    const std::string_view taken = rest_.substr(0, count);
    rest_.remove_prefix(count);
    return taken;
}

std::uint8_t ByteReader::byte() {
    return static_cast<std::uint8_t>(take(1).front());
}

std::int32_t ByteReader::int32() {
    std::uint32_t value = 0;
    // Lowest byte first: 44, 1, 0, 0 gives 44 + 256 = 300.
    for (int shift = 0; shift < 32; shift += 8)
        value |= std::uint32_t{byte()} << shift;
    return static_cast<std::int32_t>(value);
}

std::size_t ByteReader::count() {
    const std::int32_t value = int32();
    if (value < 0) throw FormatError("a length is negative");
    return static_cast<std::size_t>(value);
}

std::string_view ByteReader::text() {
    // The length takes up to five bytes of seven bits each; the top bit says that another follows.
    std::uint64_t length = 0;
    // For example, 0xAC 0x02 gives 44 + (2 << 7) = 300.
    for (int shift = 0; shift < 35; shift += 7) {
        const std::uint8_t part = byte();
        length |= std::uint64_t{part & 0x7FU} << shift;
        if (part < 0x80) return take(length);
    }
    throw FormatError("a text's length is malformed");
}

} // namespace nrbf
