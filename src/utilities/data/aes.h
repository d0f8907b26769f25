#pragma once

#include <string>
#include <string_view>

/// The cipher of the JSON files: AES in CBC mode with zero padding, written as Base64. The key is
/// derived from a password; the salt and the IV are settings of the configuration.
namespace Utilities::AES {

inline constexpr int KeyLength = 128; ///< In bits.

const std::string& SaltKey();
const std::string& VIKey();

/// `value` may be text or any bytes.
std::string Encrypt(std::string_view value, std::string_view password);

/// Trailing zero characters are lost. Throws std::runtime_error if `value` is not Base64 of whole blocks.
std::string Decrypt(std::string_view value, std::string_view password);

} // namespace Utilities::AES
