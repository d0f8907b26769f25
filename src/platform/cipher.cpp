/*
 * Wraps OpenSSL's key derivation, AES, random bytes and Base64, with strings as byte buffers, and
 * adds a hexadecimal encoder. Both AES functions share `aes` and differ only in the direction they
 * pass. Results of OpenSSL calls go through `require`, so a failure becomes an exception instead
 * of a half-filled string.
 */
#include "platform/cipher.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <stdexcept>
#include <utility>

namespace platform {
namespace {

// The numbers are those that `EVP_CipherInit_ex` takes as its last argument.
enum class Direction { Decrypt = 0, Encrypt = 1 };

void require(bool condition, const char* complaint) {
    if (!condition) throw std::runtime_error(complaint);
}

const unsigned char* readable(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* writable(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

// OpenSSL takes these lengths as `int`; a larger size must throw here, since a plain cast would
// change its value.
int length(std::string_view bytes) {
    require(std::in_range<int>(bytes.size()), "The data is too long for the cipher");
    return static_cast<int>(bytes.size());
}

std::string aes(Direction direction, std::string_view data, std::string_view key, std::string_view iv) {
    require(key.size() == aesBlockSize && iv.size() == aesBlockSize,
            "The key and the IV must be 16 bytes each");
    // Padding is switched off below, so 32 bytes pass and 33 do not.
    require(data.size() % aesBlockSize == 0, "The data is not a whole number of cipher blocks");

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    std::string result(data.size(), '\0');
    int written = 0;
    // The order matters: `&&` stops at the first failure, so a null context is never used. With
    // whole blocks and no padding the update writes all the output, and no final call is needed.
    require(context &&
                EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, readable(key), readable(iv),
                                  static_cast<int>(direction)) == 1 &&
                EVP_CIPHER_CTX_set_padding(context.get(), 0) == 1 &&
                EVP_CipherUpdate(context.get(), writable(result), &written, readable(data), length(data)) ==
                    1,
            "The cipher failed");
    return result;
}

} // namespace

std::string deriveKey(std::string_view password, std::string_view salt, int iterations, std::size_t keySize) {
    std::string key(keySize, '\0');
    require(PKCS5_PBKDF2_HMAC_SHA1(password.data(), length(password), readable(salt), length(salt),
                                   iterations, length(key), writable(key)) == 1,
            "The key could not be derived");
    return key;
}

std::string aesEncrypt(std::string_view data, std::string_view key, std::string_view iv) {
    return aes(Direction::Encrypt, data, key, iv);
}

std::string aesDecrypt(std::string_view data, std::string_view key, std::string_view iv) {
    return aes(Direction::Decrypt, data, key, iv);
}

std::string randomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    require(RAND_bytes(writable(bytes), length(bytes)) == 1, "The system's random source failed");
    return bytes;
}

std::string toHex(std::string_view bytes) {
    constexpr std::string_view digits = "0123456789abcdef";
    std::string text;
    text.reserve(2 * bytes.size());
    // The byte must be unsigned, or the shift could give a negative index. 0xAF gives digits 10
    // and 15, "af".
    for (const unsigned char byte : bytes)
        text.append({digits[byte >> 4], digits[byte & 15]});
    return text;
}

std::string toBase64(std::string_view bytes) {
    // Each started group of 3 bytes takes 4 characters: for 4 bytes, (4 + 2) / 3 * 4 = 8, and one
    // more for the zero, which the resize then drops.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0'); // The encoder appends a zero.
    text.resize(EVP_EncodeBlock(writable(text), readable(bytes), length(bytes)));
    return text;
}

std::string fromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    // The decoder yields 3 bytes for every 4 characters, padding included. "QQ==" decodes to 3
    // bytes, of which the last 2 are cut off at the end.
    const std::size_t padding = digits.ends_with("==") ? 2 : digits.ends_with('=') ? 1 : 0;

    // The decoder takes "=" for a zero digit wherever it stands, and skips a final "-".
    constexpr const char* complaint = "The text is not Base64";
    // "A=B=" fails, as its first "=" is at 1, before 4 - 1 = 3. Without any "=" or "-" the search
    // gives `npos`, which passes.
    require(digits.size() % 4 == 0 && digits.find_first_of("=-") >= digits.size() - padding, complaint);
    std::string bytes(digits.size() / 4 * 3, '\0');
    // The decoder returns -1 for a foreign character, which fails this comparison as well.
    require(EVP_DecodeBlock(writable(bytes), readable(digits), length(digits)) == length(bytes), complaint);
    bytes.erase(bytes.end() - static_cast<std::ptrdiff_t>(padding), bytes.end());
    return bytes;
}

} // namespace platform
