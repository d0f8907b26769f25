/*
 * Pads, encrypts and encodes a text, and undoes these steps in reverse. The key is derived anew on
 * each call, so a stored text can be read only with the password, salt and IV that wrote it.
 */
#include "utilities/data/aes.h"

#include "platform/cipher.h"
#include "platform/configuration.h"
#include "platform/text_encoding.h"

#include <climits>

namespace Utilities::AES {
namespace {

constexpr int keyIterations = 1000;

std::string keyFor(std::string_view password) {
    return platform::deriveKey(password, SaltKey(), keyIterations, KeyLength / CHAR_BIT);
}

} // namespace

const std::string& SaltKey() {
    return platform::configuration().cipher.salt;
}

const std::string& VIKey() {
    return platform::configuration().cipher.iv;
}

std::string Encrypt(std::string_view value, std::string_view password) {
    constexpr std::size_t block = platform::aesBlockSize;
    std::string padded(value);
    // Rounds up to whole blocks of 16 bytes: 20 bytes become 32, 16 stay 16 and none stay none.
    padded.resize((value.size() + block - 1) / block * block, '\0');
    return platform::toBase64(platform::aesEncrypt(padded, keyFor(password), VIKey()));
}

std::string Decrypt(std::string_view value, std::string_view password) {
    std::string plain = platform::aesDecrypt(platform::fromBase64(value), keyFor(password), VIKey());
    // If all is zero, the search gives `npos`, and adding 1 wraps to 0, so everything is erased.
    plain.erase(plain.find_last_not_of('\0') + 1);
    return platform::decodeText(plain, platform::TextEncoding::Utf8);
}

} // namespace Utilities::AES
