/*
 * Paints cards and feature drawings into small bitmaps and checks their pixels. Every card of the
 * second set must be opaque, and its rims must resemble the first rim seen for the same terrain on
 * the same side, so that neighbouring cards join well.
 */
#include "cards/card_sets.h"
#include "cards/card_sprite.h"

#include <gtest/gtest.h>

#include <map>

namespace Tessavon {
namespace {

constexpr int width = 64;
using PixelRow = std::array<std::uint32_t, width>;

/// The outermost pixels of a painted card's side, from the left or from the top.
PixelRow rimOf(const platform::Bitmap& card, int side) {
    // Sides run clockwise from the top: 0 is row 0, 1 is column 63, 2 is row 63 and 3 is column 0.
    const int across = side == 0 || side == 3 ? 0 : width - 1;
    PixelRow rim{};
    for (int along = 0; along < width; ++along)
        rim.at(along) = card.pixels[side % 2 == 0 ? across * width + along : along * width + across];
    return rim;
}

int clashes(const PixelRow& one, const PixelRow& other) {
    constexpr int plainDifference = 40;
    int count = 0;
    for (int along = 0; along < width; ++along) {
        int difference = 0;
        for (const int shift : {0, 8, 16}) {
            const auto channel = [&](const PixelRow& row) {
                return static_cast<int>((row.at(along) >> shift) & 0xFFU);
            };
            // The worst of the three colour channels decides; a difference of 40 still passes and
            // 41 clashes.
            difference = std::max(difference, std::abs(channel(one) - channel(other)));
        }
        if (difference > plainDifference) ++count;
    }
    return count;
}

TEST(CardPictures, CoverTheirCardAndLookAlikeAlongLikeSides) {
    std::map<std::pair<AreaKind, int>, PixelRow> firstRims;
    int turns = 0;
    for (const CardTemplate* card : cardSet(CardSetId::Second).all()) {
        // Changing the turn from card to card covers all four without painting each card four
        // times.
        turns = (turns + 1) % sideCount;
        const platform::Bitmap picture = cardSprite(*card, turns)->paint(width, width);
        EXPECT_TRUE(std::ranges::all_of(picture.pixels, [](std::uint32_t pixel) {
            return pixel >> 24 == 0xFFU;
        })) << card->id;
        for (int side = 0; side < sideCount; ++side) {
            const PixelRow rim = rimOf(picture, side);
            // Cards turn counter-clockwise: after one turn, side 1 shows at the top, where side 0
            // was.
            const AreaKind kind = card->sides.at((side + turns) % sideCount);
            // An existing entry stays as it is, so the first rim remains the measure for all later
            // ones.
            const PixelRow& first = firstRims.try_emplace({kind, side}, rim).first->second;
            // Up to 12 of the 64 pixels may clash.
            EXPECT_LE(clashes(rim, first), width / 5) << card->id << " turned " << turns << ", side " << side;
        }
    }
}

TEST(CardPictures, EveryFeatureHasADrawing) {
    for (const FeatureTag tag : allFeatureTags()) {
        const platform::Bitmap picture = featureSprite(tag)->paint(16, 16);
        // Of 256 pixels at least 57 must be painted.
        EXPECT_LT(std::ranges::count(picture.pixels, 0U), 200) << tagText(tag);
    }
}

} // namespace
} // namespace Tessavon
