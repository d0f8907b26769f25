#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Strings hold raw bytes here. Every function throws std::runtime_error on input it cannot take.
namespace platform {

inline constexpr std::size_t aesBlockSize = 16;

/// PBKDF2 with HMAC-SHA1.
std::string deriveKey(std::string_view password, std::string_view salt, int iterations, std::size_t keySize);

/// AES-128 in CBC mode without padding: `key` and `iv` are one block each, `data` whole blocks.
std::string aesEncrypt(std::string_view data, std::string_view key, std::string_view iv);
std::string aesDecrypt(std::string_view data, std::string_view key, std::string_view iv);

/// Bytes from the system's random source, fit for secrets.
std::string randomBytes(std::size_t count);

/// The SHA-256 digest, 32 bytes.
std::string sha256(std::string_view bytes);

/// Two lower-case hexadecimal digits per byte.
std::string toHex(std::string_view bytes);

/// Standard Base64, padded, without line breaks.
std::string toBase64(std::string_view bytes);
/// White space in `text` is ignored.
std::string fromBase64(std::string_view text);

} // namespace platform
