/*
 * Checks text decoding and conversion, key derivation, AES and Base64 against fixed inputs with
 * known results. Malformed text must still decode, with U+FFFD for what cannot be read, whereas
 * malformed input to AES or Base64 must throw std::runtime_error. The tests share no state.
 */
#include "platform/cipher.h"
#include "platform/text_encoding.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

using namespace std::string_view_literals;
using enum TextEncoding;

TEST(TextEncoding, DecodesEachEncodingAndMarksWhatItCannot) {
    struct Case {
        std::string_view bytes;
        TextEncoding encoding;
        std::string_view text;
    };
    // The sv suffix keeps zero bytes, at which a view of a plain literal would end. A leading byte
    // order mark stays in the text as U+FEFF.
    for (const auto& [bytes, encoding, text] : {
             Case{"", Utf16Big, ""},
             Case{"\xFF\xFE\x41\0\x3D\xD8\x00\xDE"sv, Utf16Little, "\uFEFFA😀"},
             Case{"\x04\x2F\0z"sv, Utf16Big, "Яz"},
             Case{"\0\x01\xF6\0"sv, Utf32Big, "😀"},
             Case{"\x2F\x04\0\0"sv, Utf32Little, "Я"},
             Case{"+/v8-a+BC8-", Utf7, "\uFEFFaЯ"},
             Case{"a\xFFz", Utf8, "a\uFFFDz"},
             Case{"\x3D\xD8z\0"sv, Utf16Little, "\uFFFDz"},
             Case{"z\0\x41"sv, Utf16Little, "z\uFFFD"},
         })
        EXPECT_EQ(decodeText(bytes, encoding), text) << testing::PrintToString(bytes);
}

TEST(TextEncoding, ConvertsLongTextsAndLetterCase) {
    std::string text;
    for (int i = 0; i < 5000; ++i)
        text += "я森😀";
    EXPECT_EQ(toUtf8(toUtf32(text)), text);
    // Each round adds 1 + 1 + 2 UTF-16 units, as the emoji needs a surrogate pair: 5000 * 4 =
    // 20000.
    EXPECT_EQ(toUtf16(text).size(), 20000);
    EXPECT_EQ(toUpperCase(U'ё'), U'Ё');
    EXPECT_EQ(toLowerCase(U'森'), U'森');
}

TEST(Cipher, MatchesThePublishedVectors) {
    // RFC 6070, the second case.
    EXPECT_EQ(deriveKey("password", "salt", 2, 8), "\xEA\x6C\x01\x4D\xC7\x2D\x6F\x8C");
    // RFC 3602, the first case.
    const auto key = "\x06\xA9\x21\x40\x36\xB8\xA1\x5B\x51\x2E\x03\xD5\x34\x12\x00\x06"sv;
    const auto iv = "\x3D\xAF\xBA\x42\x9D\x9E\xB4\x30\xB4\x22\xDA\x80\x2C\x9F\xAC\x41"sv;
    const auto sealed = "\xE3\x53\x77\x9C\x10\x79\xAE\xB8\x27\x08\x94\x2D\xBE\x77\x18\x1A"sv;
    // Sixteen bytes give sixteen: no padding block is added.
    EXPECT_EQ(aesEncrypt("Single block msg", key, iv), sealed);
    EXPECT_EQ(aesDecrypt(sealed, key, iv), "Single block msg");

    EXPECT_THROW(aesDecrypt("short", key, iv), std::runtime_error);
    EXPECT_THROW(aesEncrypt(sealed, "short", iv), std::runtime_error);
}

TEST(Cipher, Base64IsPaddedAndStrict) {
    EXPECT_EQ(toBase64("foob"), "Zm9vYg==");
    EXPECT_EQ(fromBase64(" Zm9v\r\nYg==\n"), "foob");
    // An incomplete group, a foreign character, data after the padding, and padding alone.
    for (const auto* bad : {"Zm9", "Zm9v!A==", "Zg==Zg==", "===="})
        EXPECT_THROW(fromBase64(bad), std::runtime_error) << bad;
}

} // namespace
} // namespace platform
