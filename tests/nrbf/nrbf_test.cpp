/*
 * Checks the reader and writer of MS-NRBF streams against a small class, Sample. Most streams are
 * put together by hand from the helpers in stream_bytes.h: some surround the known members with
 * data the reader has to skip, others are malformed or claim far more than they hold. The last
 * test sends the writer's output back through the reader, whole and cut at each length.
 */
#include "nrbf/deserialize.h"
#include "nrbf/serialize.h"
#include "nrbf/stream_bytes.h"

#include <gmock/gmock.h>

#include <limits>

namespace nrbf::test {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct Sample {
    int first = 0;
    std::string last;
    std::vector<std::string> names;

    bool operator==(const Sample&) const = default;

    static constexpr std::string_view className = "Sample";
    // The type of self is left open so that one list of members can serve a constant object that
    // is written and a changeable one that is read.
    static void members(auto& self, auto&& visit) {
        visit("first", self.first);
        visit("last", self.last);
        visit("names", self.names);
    }
};

constexpr int hugeCount = std::numeric_limits<int>::max();

/// A `Sample` with `extra` between its members, followed by the objects that `extra` refers to.
Bytes sampleWith(const Member& extra, const Bytes& later = "") {
    // This member follows the extra one, so "end" is read correctly only if the reader skipped
    // exactly the right number of bytes. The ids 1 to 3 are taken by the root, the library and
    // this text, which is why extra objects start at 10.
    const Member last{"last", 1, "", stringObject(3, "end")};
    return stream(classObject(1, "Sample", {intMember("first", 7), extra, last}) + later);
}

Bytes sampleWithNames(const Bytes& items, int size) {
    // The list itself has the id 10, so an array passed as items needs another. The size is
    // separate from the length of that array, as a list may have spare capacity.
    const Bytes list = classObject(10, "System.Collections.Generic.List`1[[System.String]]",
                                   {objectMember("_items", items), intMember("_size", size)});
    return sampleWith(objectMember("names", list));
}

/// A class declared without the types of its members, each value then being a record of its own.
Bytes untypedClass(int type, int id, const std::string& name, const std::vector<std::string>& members,
                   const Bytes& values) {
    Bytes bytes = codes({type}) + ints({id}) + text(name) + ints({static_cast<int>(members.size())});
    for (const std::string& member : members)
        bytes += text(member);
    // Record type 3 ends its declaration with the id of a library. Type 2, for system classes, has
    // none.
    return bytes + (type == 3 ? ints({libraryId}) : "") + values;
}

Bytes shapedArray(int shape, int rank) {
    // Only the start of the record. Callers append the length of each dimension, then lower bounds
    // if the shape has them, then the type of the items.
    return codes({7}) + ints({10}) + codes({shape}) + ints({rank});
}

TEST(Reader, SkipsUnknownPrimitivesOfEveryTypeBareBoxedAndInArrays) {
    // Type 3 is a character in UTF-8, here of one, two and three bytes, and type 5 is a decimal
    // written as text. The others have a fixed size, so zeros will do.
    const std::pair<int, Bytes> primitives[] = {
        {1, zeros(1)},  {2, zeros(1)},  {3, "a"},       {3, "ж"},       {3, "森"},      {5, text("-12.50")},
        {6, zeros(8)},  {7, zeros(2)},  {8, zeros(4)},  {9, zeros(8)},  {10, zeros(1)}, {11, zeros(4)},
        {12, zeros(8)}, {13, zeros(8)}, {14, zeros(2)}, {15, zeros(4)}, {16, zeros(8)}};
    for (const auto& [type, value] : primitives) {
        // Two values in a row show that the reader steps by the right size within an array as
        // well.
        const Bytes array = codes({15}) + ints({10, 2}) + codes({type}) + (value + value);
        for (const Bytes& bytes : {sampleWith({"bare", 0, codes({type}), value}),
                                   sampleWith(objectMember("boxed", codes({8, type}) + value)),
                                   sampleWith({"array", 7, codes({type}), reference(10)}, array)})
            EXPECT_EQ(deserialize<Sample>(bytes), (Sample{7, "end"})) << "type " << type;
    }
}

TEST(Reader, SkipsUnknownObjectsOfEveryKind) {
    const Bytes ofInts = codes({0, 8});
    const Bytes intArray = codes({15}) + ints({11, 1}) + codes({8}) + ints({5});
    const Bytes inner = classObject(11, "Inner", {intMember("n", 1)});
    const Bytes otherLibrary = codes({12}) + ints({20}) + text("Another library");
    const Bytes systemClass = codes({4}) + ints({-4}) + text("System.Guid") + ints({1}) + text("_a") + ofInts;
    // Refers to an object that comes after the root, so the reference has to be accepted before
    // its target is known.
    const Member later = objectMember("later", reference(10));
    // Some counts need care. The 303 nulls are a run of 3, counted in one byte, and one of 300,
    // counted in four. The emoji takes four bytes but counts as two characters, so with the "a"
    // the array has three. The array with lower bounds has lengths 1 and 2 and starts at -1 and 4,
    // which makes two items of four bytes.
    const std::pair<const char*, Bytes> cases[] = {
        {"null", sampleWith(objectMember("nothing", codes({10})))},
        {"string", sampleWith({"word", 1, "", stringObject(10, "word")})},
        {"enum", sampleWith({"mood", 4, text("Mood") + ints({libraryId}),
                             classObject(-4, "Mood", {intMember("value__", 2)})})},
        {"system value", sampleWith({"id", 3, text("System.Guid"), systemClass + ints({1})})},
        {"nested classes", sampleWith(later, classObject(10, "Outer", {objectMember("inner", inner)}))},
        {"class of a later library", sampleWith(objectMember("inner", otherLibrary + inner))},
        {"reused class", sampleWith(later, inner + codes({1}) + ints({10, 11}) + ints({2}))},
        {"untyped class", sampleWith(later, untypedClass(3, 10, "Bare", {"n", "s"},
                                                         codes({8, 8}) + ints({5}) + stringObject(11, "s")))},
        {"untyped system class", sampleWith(later, untypedClass(2, 10, "System.Thing", {"a"}, codes({10})))},
        {"cycle", sampleWith(later, classObject(10, "Link", {objectMember("back", reference(1))}))},
        {"strings",
         sampleWith({"words", 6, "", reference(10)},
                    codes({17}) + ints({10, 3}) + stringObject(11, "a") + reference(3) + codes({10}))},
        {"runs of nulls", sampleWith({"things", 5, "", reference(10)},
                                     objectArray(10, 303) + codes({13, 3}) + codes({14}) + ints({300}))},
        {"surrogate pair", sampleWith(later, codes({15}) + ints({10, 3}) + codes({3}) + "😀a")},
        {"jagged", sampleWith(later, shapedArray(1, 1) + ints({2}) + codes({7, 8}) + reference(11) +
                                         codes({10}) + intArray)},
        {"rectangular", sampleWith(later, shapedArray(2, 2) + ints({2, 3}) + ofInts + zeros(6 * 4))},
        {"lower bounds", sampleWith(later, shapedArray(5, 2) + ints({1, 2, -1, 4}) + ofInts + zeros(2 * 4))},
    };
    for (const auto& [kind, bytes] : cases) {
        SCOPED_TRACE(kind);
        EXPECT_NO_THROW(EXPECT_EQ(deserialize<Sample>(bytes), (Sample{7, "end"})));
    }
}

TEST(Reader, MatchesMembersByNameAndFollowsReferencesBothWays) {
    // The text stands before the object that refers to it. The member "first" is absent and keeps
    // its default of 0.
    const Bytes reordered =
        stream(stringObject(5, "early") + classObject(1, "Sample", {objectMember("last", reference(5))}));
    EXPECT_EQ(deserialize<Sample>(reordered), (Sample{0, "early"}));

    const Bytes untyped =
        untypedClass(3, 1, "Sample", {"last", "first"}, stringObject(3, "end") + codes({8, 8}) + ints({7}));
    EXPECT_EQ(deserialize<Sample>(stream(untyped)), (Sample{7, "end"}));

    // One reference and a run of seven nulls fill the eight places, but the size is 2. So the
    // result is "end" and one null, read as an empty text, and the other six are ignored.
    const Bytes spareCapacity = codes({17}) + ints({11, 8}) + reference(3) + codes({13, 7});
    EXPECT_EQ(deserialize<Sample>(sampleWithNames(spareCapacity, 2)), (Sample{7, "end", {"end", ""}}));
}

Bytes nestedArrays(int depth) {
    Bytes bytes;
    // Each array has one item, the next array, and the innermost holds a null. A reader that
    // recursed without a bound would use up its stack.
    for (int i = 0; i < depth; ++i)
        bytes += objectArray(10 + i, 1);
    return bytes + codes({10});
}

/// An array that names one long string over and over: a gigabyte of text in a third of a megabyte.
Bytes repeatedText(int count) {
    // The length prefix holds seven bits per byte, lowest first: 0x80, 0x80, 1 is 1 shifted left
    // by 14, or 16,384. Named 65,536 times, that is a gigabyte, while each reference costs five
    // bytes.
    const Bytes longText = codes({6}) + ints({12}) + codes({0x80, 0x80, 1}) + zeros(1 << 14);
    Bytes bytes = codes({17}) + ints({11, count}) + longText;
    for (int i = 1; i < count; ++i)
        bytes += reference(12);
    return bytes;
}

TEST(Reader, RefusesStreamsThatAreMalformedOrWouldCostTooMuch) {
    const auto holding = [](const Bytes& value) { return sampleWith(objectMember("extra", value)); };
    // Sizes are chosen to strain arithmetic as well as memory. Four dimensions of 65,536 multiply
    // to 2 to the power of 64, which wraps to 0 in 64 bits. The text prefix of four 0xFF and a 7
    // claims 2,147,483,647 bytes. The class "Wide" really has its million empty names and type
    // codes, and is refused all the same.
    const std::pair<Bytes, const char*> cases[] = {
        {"", "cut short"},
        {"<html><body>Not found</body></html>", "no MS-NRBF header"},
        {stream(""), "leads nowhere"},
        {stream(classObject(1, "Other", {})), "is no Sample"},
        {stream(classObject(1, "Sample", {objectMember("first", stringObject(3, "7"))})), "wrong type"},
        {holding(reference(99)), "leads nowhere"},
        {holding(stringObject(1, "twin")), "used twice"},
        {holding(codes({1}) + ints({10, 10})), "not declared"},
        {holding(codes({8, 4})), "unknown type"},
        {holding(objectArray(10, -1)), "negative"},
        {holding(objectArray(10, 2) + codes({13, 3})), "run of nulls"},
        {holding(codes({6}) + ints({10}) + codes({0xFF, 0xFF, 0xFF, 0xFF, 7})), "cut short"},
        {holding(objectArray(10, hugeCount) + codes({14}) + ints({hugeCount})), "more data"},
        {holding(shapedArray(2, 4) + ints({1 << 16, 1 << 16, 1 << 16, 1 << 16}) + codes({2})), "more data"},
        {holding(codes({5}) + ints({10}) + text("Wide") + ints({1 << 20}) + zeros(1 << 21)), "more data"},
        {holding(nestedArrays(100'000)), "too deeply"},
        {sampleWithNames(reference(10), 1), "wrong type"},
        {sampleWithNames(objectArray(11, 1) + reference(11), 1), "wrong type"},
        {sampleWithNames(objectArray(11, 0), 1), "items that it lacks"},
        {sampleWithNames(repeatedText(1 << 16), 1 << 16), "more data"},
    };
    // Has to be a reference: the index in the message is the distance of this element from the
    // start of the array.
    for (const auto& refusal : cases)
        EXPECT_THAT([&] { deserialize<Sample>(refusal.first); },
                    ThrowsMessage<FormatError>(HasSubstr(refusal.second)))
            << "case " << &refusal - cases;
}

TEST(Writer, TextsOfEveryLengthPrefixReadBackAndNoShorterStreamDoes) {
    Sample sample{-5, "Элли"};
    // The prefix grows by a byte after 127 and after 16,383, so these lengths lie on both sides of
    // each step.
    for (const std::size_t length : {0, 127, 128, 16'383, 16'384})
        sample.names.emplace_back(length, 'x');
    EXPECT_EQ(deserialize<Sample>(serialize(sample)), sample);

    const Bytes whole = serialize(Sample{1, "a", {"b"}});
    // Starts with the empty stream and stops one byte short of the whole, so even a missing end
    // record must be noticed.
    for (std::size_t length = 0; length < whole.size(); ++length)
        EXPECT_THROW(deserialize<Sample>(whole.substr(0, length)), FormatError) << length;
}

} // namespace
} // namespace nrbf::test
