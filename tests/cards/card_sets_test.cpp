/*
 * Checks the card sets that cardSet gives and the parser of their text form. The first two tests
 * look the sets up by id; the others hand parseCardSet short texts and compare the rotations,
 * features or error message that come back. In that text the numbers after a piece's kind tell
 * what it reaches: one digit names a side and two digits a bank, so 31 is a bank of side 3.
 */
#include "cards/card_sets.h"

#include <gmock/gmock.h>

#include <set>

namespace Tessavon {
namespace {

using testing::ElementsAreArray;
using testing::StrEq;
using testing::ThrowsMessage;

// The pieces become the one general card of a set made just for this call. A mistake in them
// throws CardFileError, so a mistyped case does not pass unnoticed.
CardTemplate cardOf(const std::string& pieces) {
    return parseCardSet(CardSetId::Base, "test.cards", "general test | " + pieces).general.at(0);
}

/// The same for all rotations of one pattern of sides.
std::array<AreaKind, sideCount> patternOf(const CardTemplate& card) {
    // Goes through the rotations and keeps the least in array order. With A ordered before B, the
    // sides A B A A also give B A A A, A A A B and A A B A, so A A A B stands for the whole group.
    auto sides = card.sides;
    auto least = sides;
    for (int turns = 1; turns < sideCount; ++turns) {
        std::ranges::rotate(sides, sides.begin() + 1);
        least = std::min(least, sides);
    }
    return least;
}

TEST(CardSets, MainDecksHaveTheSizesThatTheRulesNameAndEveryPatternOfSides) {
    for (const auto& [id, bonusCards] : {std::pair(CardSetId::Base, 12U), {CardSetId::Second, 16U}}) {
        const CardSet& set = cardSet(id);
        EXPECT_EQ(set.start.size(), 1U);
        EXPECT_EQ(set.general.size(), 78U);
        EXPECT_EQ(set.bonus.size(), bonusCards);
        std::set<std::array<AreaKind, sideCount>> patterns;
        for (const CardTemplate& card : set.general)
            patterns.insert(patternOf(card));
        // A side is forest, river or field, never a hut. Three kinds on four sides make 81
        // arrangements, and counting rotations of one another once leaves (81 + 3 + 9 + 3) / 4 =
        // 24.
        EXPECT_EQ(patterns.size(), 24U);
    }
    EXPECT_LE(cardSet(CardSetId::Tutorial).general.size(), 40U) << "a larger deck is saved and rated";
}

TEST(CardSets, IdsAreUniqueAndEveryFeatureAppears) {
    std::set<FeatureTag> tags;
    for (const CardSetId set : allCardSets())
        for (const CardTemplate* card : cardSet(set).all()) {
            // This compares addresses, so if two cards shared an id, at least one of them would
            // fail here.
            EXPECT_EQ(findCard(card->id), card);
            for (const FeatureTemplate& feature : card->features)
                tags.insert(feature.tag);
        }
    // The set is sorted and the matcher minds the order, so allFeatureTags must list the tags in
    // ascending order and without repeats.
    EXPECT_THAT(tags, ElementsAreArray(allFeatureTags()));
}

TEST(CardSets, OnlyRotationsThatDifferAreAllowed) {
    // Entry n tells whether n quarter turns are allowed; a turn that looks like an earlier one is
    // not. Half a turn takes 0 to 2, 10 to 30 and 31 to 11, so the two fields beside the river
    // change places, and only Deer against Tiger tells the turned card from the unturned one.
    const std::pair<const char*, std::array<bool, sideCount>> cases[] = {
        {"forest 0 1 2 3: Crystal", {true, false, false, false}},
        {"forest 0 | forest 2 | field 1 3: Deer", {true, true, false, false}},
        {"forest 0: Crystal | forest 2 | field 1 3", {true, true, true, true}},
        {"river 1 3 | field 0 10 31: Deer | field 11 2 30: Deer | hut 1 3", {true, true, false, false}},
        {"river 1 3 | field 0 10 31: Deer | field 11 2 30: Tiger | hut 1 3", {true, true, true, true}},
    };
    for (const auto& [pieces, rotations] : cases)
        EXPECT_EQ(cardOf(pieces).rotations, rotations) << pieces;
}

TEST(CardSets, FishCountForRiversAndHutAreasAlike) {
    // The wanted numbers are indices of pieces in the order written. Fish given to a hut also
    // count for both rivers it lies on, pieces 0 and 1. Fish given to river 2 3 also count for its
    // hut, piece 6, but not for the other river.
    const std::pair<const char*, std::vector<int>> piecesWithFish[] = {
        {"river 1 | river 3 | field 0 10 31 | field 11 2 30 | hut 1 3: Lake Fish", {0, 1, 4}},
        {"river 0 1 | river 2 3: Fish | field 00 11 20 31 | field 01 10 | field 21 30 | hut 0 1 | hut 2 3",
         {1, 6}},
    };
    for (const auto& [pieces, wanted] : piecesWithFish) {
        const CardTemplate card = cardOf(pieces);
        const auto isFish = [&card](int feature) { return card.features[feature].tag == FeatureTag::Fish; };
        std::vector<int> found;
        for (int piece = 0; piece < std::ssize(card.pieces); ++piece)
            if (std::ranges::any_of(card.pieces[piece].features, isFish)) found.push_back(piece);
        EXPECT_EQ(found, wanted) << pieces;
    }
}

TEST(CardSets, AMistakeIsRefusedWithFileLineCardAndCause) {
    const std::pair<const char*, const char*> cases[] = {
        {"general | field 0 1 2 3", "without an id: a card begins with its role and its id"},
        {"general good | field 0 1 2 3", "good: an earlier card has this id"},
        {"rare x | field 0 1 2 3", "x: \"rare\" is not start, general or bonus"},
        {"bonus x | swamp 0 1 2 3", "x: \"swamp\" is not forest, river, field or hut"},
        {"bonus x | field 0 1 2 4", "x: \"4\" is not a side or a bank"},
        {"bonus x | field 0 1 2 3: Wolf", "x: \"Wolf\" is not a feature"},
        {"bonus x | field 0 1 2 3: Fish", "x: field 0 1 2 3 cannot have a Fish"},
        {"bonus x | field 0 1 2", "x: side 3 has no forest, river or field"},
        {"bonus x | field 0 1 2 3 | forest 3", "x: side 3 has a surplus field"},
        {"bonus x | river 2 | field 0 1 20 21 3", "x: side 2 has no hut"},
        {"bonus x | river 2 | field 0 1 20 3 | hut 2", "x: bank 21 has no field"},
        {"bonus x | forest 0 2 | river 1 3 | field 10 11 | field 30 31 | hut 1 3",
         "x: forest 0 2 and river 1 3 cross"},
        {"bonus x | field 0 1 | field 2 3", "x: nothing parts field 2 3 from field 0 1"},
        {"bonus x | forest 1 3 | field 0 2", "x: field 0 2 is cut off from 2"},
        {"bonus x | forest 0 | forest 1 | forest 2 | forest 3",
         "x: there is open ground that no field reaches"},
        {"bonus x | forest 1 3 | field 0 | field 2: Stonhang",
         "x: field 2 has a Stonhang, so it must be the card's first field"},
        {"bonus x | forest 1 3 | field 0: Deer Deer Deer Deer Deer | field 2",
         "x: field 0 has no room for its Deer"},
    };
    for (const auto& [line, cause] : cases) {
        const std::string text = std::string("# A comment\ngeneral good | field 0 1 2 3\r\n\n") + line;
        EXPECT_THAT([&] { parseCardSet(CardSetId::Base, "test.cards", text); },
                    ThrowsMessage<CardFileError>(StrEq(std::string("test.cards:4: card ") + cause)));
    }
}

} // namespace
} // namespace Tessavon
