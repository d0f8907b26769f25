#pragma once

#include <cstdint>
#include <string_view>

namespace nrbf {

/// Reads the format's basic values from the front of some bytes, which must outlive it. Every read throws
/// `FormatError` rather than pass their end.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : rest_(bytes) {}

    std::string_view take(std::size_t count);
    std::uint8_t byte();
    std::int32_t int32();
    /// A 32-bit number that must not be negative.
    std::size_t count();
    /// A text with its length before it.
    std::string_view text();

    template <class Enum>
    Enum code() {
        return static_cast<Enum>(byte());
    }

private:
    std::string_view rest_;
};

} // namespace nrbf
