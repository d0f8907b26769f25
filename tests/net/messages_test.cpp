/*
 * Pins the wire form of messages and the way back from it. Fixed byte strings guard the encoding,
 * values of many types travel inside an UpdateObject through encode and decodeRequest, and a table
 * of broken or oversized inputs has to come back from decodeRequest as empty.
 */
#include "net/limits.h"
#include "net/messages.h"

#include <gtest/gtest.h>

#include <limits>

namespace net {
namespace {

using namespace std::string_literals;

std::string updateWith(Values values) {
    return encode(request::UpdateObject{1, std::move(values)});
}

TEST(Messages, KeepTheirBytes) {
    // The letters A, 0 and f are spelled as escapes because a hex escape swallows any hex digit
    // after it: "\xA3" followed by a plain A would be read as one number.
    EXPECT_EQ(encode(request::Hello{2, "2", "Ann", "0f"}), "\x95\x00\x02\xA1\x32\xA3\x41nn\xA2\x30\x66"s);
    EXPECT_EQ(encode(Event{6, -1, 2, true}), "\x95\x0A\x06\xFF\x02\xC3"s);
}

TEST(Messages, CarryValuesOfEveryType) {
    const Values sent{Value{}, true, -7, std::numeric_limits<int>::max(), -0.25F, "Привет", Values{1, "a"}};
    const auto received = decodeRequest(updateWith(sent));
    ASSERT_TRUE(received);
    EXPECT_EQ(std::get<request::UpdateObject>(*received).values, sent);
}

TEST(Messages, ReadAsTheirTypesOrNotAtAll) {
    const Values values = std::get<request::UpdateObject>(*decodeRequest(updateWith({2000.0F, 3}))).values;
    float position = 0;
    int index = 0;
    std::string text;
    EXPECT_TRUE(readAll(values, position, index));
    EXPECT_EQ(position, 2000);
    // The count has to match too: two values do not fill one variable, nor three.
    EXPECT_FALSE(readAll(values, position));
    EXPECT_FALSE(readAll(values, position, text));
    EXPECT_FALSE(Value(0.5F).read(index));
    EXPECT_FALSE(Value(std::numeric_limits<float>::quiet_NaN()).read(position));
}

TEST(Messages, AreRefusedUnlessWellFormedAndWithinTheLimits) {
    // Parentheses make a list of one item, inner. Braces would make a list of two, the number 1
    // and inner.
    const auto wrap = [](const Value& inner) { return Value(Values(1, inner)); };
    const std::string join = encode(request::JoinRoom{"11234567"});
    const std::pair<const char*, std::string> cases[] = {
        {"nothing", ""},
        {"cut short", join.substr(0, join.size() - 1)},
        {"bytes after the end", join + '\0'},
        {"no array", "\x03"},
        {"unknown kind", "\x91\x7F"},
        {"negative kind", "\x91\xFF"},
        {"field missing", "\x91\x03"},
        {"field of another type", "\x92\x03\x01"},
        {"map", "\x93\x0B\x01\x91\x81\x01\x01"},
        {"unknown receivers", "\x95\x08\x01\x01\x03\xC2"},
        {"array that claims four billion items", "\xDD\xFF\xFF\xFF\xFF"},
        {"text that claims four billion bytes", "\x92\x03\xDB\xFF\xFF\xFF\xFF"},
        {"too deep", updateWith({wrap(wrap(wrap(1)))})},
        {"too many items", updateWith(Values(limits::listLength + 1))},
        {"too long", updateWith({std::string(limits::requestBytes, 'x')})},
    };
    for (const auto& [what, bytes] : cases)
        EXPECT_FALSE(decodeRequest(bytes)) << what;
    // Two wraps are still accepted, so the "too deep" case above, with three, fails for its depth
    // alone.
    EXPECT_TRUE(decodeRequest(updateWith({wrap(wrap(1))})));
}

} // namespace
} // namespace net
