#include "cards/card_sets.h"
#include "cards/contact_layout.h"

#include <fmt/core.h>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace Tessavon {
namespace {

constexpr int pixelsPerCard = 160;
constexpr float pixelSize = 1.F / pixelsPerCard;
/// What two painted pieces of one kind keep between them, so that nobody takes them for one.
constexpr float clearStrip = 0.065F;
/// At most this share of a spring river's water near its mouth shows near its spring.
constexpr float springWidthShare = 0.6F;
/// Fainter paint, such as a shadow on the grass, does not say which piece a spot belongs to.
constexpr std::uint32_t leastAlpha = 0x80;

/// Every picture at the size at which it is measured; cards of one terrain share them.
const platform::Bitmap& painted(const engine::Picture& picture) {
    static std::map<const engine::Picture*, platform::Bitmap> bitmaps;
    auto [place, isNew] = bitmaps.try_emplace(&picture);
    if (isNew) {
        const Vec2 size = glm::round(picture.bounds().size() * Vec2(pixelsPerCard));
        place->second = picture.paint(static_cast<int>(size.x), static_cast<int>(size.y));
    }
    return place->second;
}

/// The pixel of `picture`'s bitmap that covers `point`, or 0 outside it.
std::uint32_t pixelAt(const engine::Picture& picture, Vec2 point) {
    const platform::Bitmap& bitmap = painted(picture);
    const engine::Rect bounds = picture.bounds();
    const Vec2 place = (Vec2(point.x - bounds.min.x, bounds.max.y - point.y)) / bounds.size() *
                       Vec2(bitmap.width, bitmap.height);
    const int column = static_cast<int>(std::floor(place.x));
    const int row = static_cast<int>(std::floor(place.y));
    if (column < 0 || row < 0 || column >= bitmap.width || row >= bitmap.height) return 0;
    return bitmap.pixels[static_cast<std::size_t>(row) * bitmap.width + column];
}

bool isWater(std::uint32_t pixel) {
    const auto channel = [pixel](int shift) { return static_cast<int>((pixel >> shift) & 0xFFU); };
    return pixel >> 24 >= leastAlpha && channel(0) > channel(16) + 40;
}

Vec2 centreOfPixel(int column, int row) {
    return Vec2(static_cast<float>(column) + 0.5F, -static_cast<float>(row) - 0.5F) * pixelSize +
           Vec2(-0.5F, 0.5F);
}

/// A card's ground as a player sees it after `turns` counter-clockwise quarter turns: for each pixel, the
/// forest, river or field on top.
class PaintedCard {
public:
    PaintedCard(const CardTemplate& card, int turns)
        : card_(card), turns_(turns), shown_(pixelsPerCard * pixelsPerCard, -1) {
        std::vector<int> grounds;
        for (int index = 0; index < std::ssize(card.pictures); ++index)
            if (std::ranges::none_of(card.features,
                                     [index](const auto& feature) { return feature.picture == index; }))
                grounds.push_back(index);
        std::ranges::stable_sort(grounds, {},
                                 [&card](int index) { return card.pictures[index].sortingOrder; });
        for (const int index : grounds) {
            const int owner = ownerOf(index);
            const engine::Picture& picture = *card.pictures[index].sprites.at(turns);
            for (int row = 0; row < pixelsPerCard; ++row)
                for (int column = 0; column < pixelsPerCard; ++column)
                    if (pixelAt(picture, centreOfPixel(column, row)) >> 24 >= leastAlpha)
                        shown_[row * pixelsPerCard + column] = owner;
        }
    }

    /// The least distance between what shows of two pieces, or 1 if one of them does not show.
    float gapBetween(int piece, int other) const {
        std::vector<Vec2> others;
        for (int index = 0; index < std::ssize(shown_); ++index)
            if (shown_[index] == other && isRim(index)) others.push_back(pointOf(index));
        float gap = 1;
        for (int index = 0; index < std::ssize(shown_); ++index) {
            if (shown_[index] != piece || !isRim(index)) continue;
            for (const Vec2 point : others)
                gap = std::min(gap, glm::distance(point, pointOf(index)) - pixelSize);
        }
        return gap;
    }

    /// How much of a river's water shows within a tenth of a card of its end, and of its mouth.
    std::pair<int, int> waterAtEnds(int river) const {
        const int side = card_.pieces[river].reaches.front().side;
        const Vec2 mouth = sidePoint((side - turns_ + sideCount) % sideCount, 0);
        const engine::Picture& picture = *card_.pictures[groundOf(river)].sprites.at(turns_);
        std::vector<Vec2> water;
        for (int index = 0; index < std::ssize(shown_); ++index)
            if (shown_[index] == river && isWater(pixelAt(picture, pointOf(index))))
                water.push_back(pointOf(index));
        const auto fartherFromMouth = [mouth](Vec2 one, Vec2 other) {
            return glm::distance(one, mouth) < glm::distance(other, mouth);
        };
        const Vec2 end = *std::ranges::max_element(water, fartherFromMouth);
        constexpr float reach = 0.1F;
        const auto near = [&water](Vec2 centre) {
            return static_cast<int>(std::ranges::count_if(
                water, [&](Vec2 point) { return glm::distance(point, centre) <= reach; }));
        };
        return {near(end), near(mouth)};
    }

private:
    /// The lowest of the pictures that light up with `piece` and show no feature: its own ground.
    int groundOf(int piece) const {
        int ground = -1;
        for (const int index : card_.pieces[piece].pictures) {
            const bool isFeature = std::ranges::any_of(
                card_.features, [index](const auto& feature) { return feature.picture == index; });
            if (!isFeature &&
                (ground < 0 || card_.pictures[index].sortingOrder < card_.pictures[ground].sortingOrder))
                ground = index;
        }
        return ground;
    }

    /// The forest, river or field whose ground `picture` is; -1 for a lake.
    int ownerOf(int picture) const {
        for (int piece = 0; piece < std::ssize(card_.pieces); ++piece)
            if (card_.pieces[piece].kind != AreaKind::Hut && groundOf(piece) == picture) return piece;
        return -1;
    }

    static Vec2 pointOf(int index) { return centreOfPixel(index % pixelsPerCard, index / pixelsPerCard); }

    /// Whether the pixel has a neighbour that shows something else; only those need measuring.
    bool isRim(int index) const {
        const int column = index % pixelsPerCard;
        const int row = index / pixelsPerCard;
        for (const auto [across, down] :
             {std::pair(-1, 0), std::pair(1, 0), std::pair(0, -1), std::pair(0, 1)}) {
            const int x = column + across;
            const int y = row + down;
            if (x < 0 || y < 0 || x >= pixelsPerCard || y >= pixelsPerCard) continue;
            if (shown_[y * pixelsPerCard + x] != shown_[index]) return true;
        }
        return false;
    }

    const CardTemplate& card_;
    int turns_;
    std::vector<int> shown_;
};

/// A river of one side, without a lake, whose banks are one field: it rises from a spring.
bool risesFromSpring(const CardTemplate& card, int piece) {
    const PieceTemplate& river = card.pieces[piece];
    if (river.kind != AreaKind::River || river.reaches.size() != 1) return false;
    const int side = river.reaches.front().side;
    int bankField = -1;
    for (int other = 0; other < std::ssize(card.pieces); ++other) {
        const PieceTemplate& neighbour = card.pieces[other];
        const bool isOnSide =
            std::ranges::any_of(neighbour.reaches, [side](Reach reach) { return reach.side == side; });
        if (!isOnSide) continue;
        const auto isLake = [&card](int feature) { return card.features[feature].tag == FeatureTag::Lake; };
        if (neighbour.kind == AreaKind::Hut && std::ranges::any_of(neighbour.features, isLake)) return false;
        if (neighbour.kind == AreaKind::Field) {
            if (bankField >= 0 && bankField != other) return false;
            bankField = other;
        }
    }
    return true;
}

void inspect(const CardTemplate& card, int turns) {
    const PaintedCard painted(card, turns);
    for (int piece = 0; piece < std::ssize(card.pieces); ++piece) {
        SCOPED_TRACE(fmt::format("{} turned {}, piece {}", card.id, turns, piece));
        const AreaKind kind = card.pieces[piece].kind;
        if (kind == AreaKind::Hut) continue;
        for (int other = piece + 1; other < std::ssize(card.pieces); ++other)
            if (card.pieces[other].kind == kind) {
                EXPECT_GE(painted.gapBetween(piece, other), clearStrip) << "and piece " << other;
            }
        if (risesFromSpring(card, piece)) {
            const auto [atSpring, atMouth] = painted.waterAtEnds(piece);
            EXPECT_LE(static_cast<float>(atSpring), springWidthShare * static_cast<float>(atMouth))
                << "at its spring";
        }
    }
}

// Two pieces of one kind on a card are two areas of the board, so they must never look like one: what
// shows of them keeps a clear strip apart. A river that rises from a spring narrows to it, so that it
// plainly ends there and does not seem to run on under its head.
TEST(CardLooks, EveryAreaReadsAsItself) {
    for (const CardSetId set : allCardSets())
        for (const CardTemplate* card : cardSet(set).all())
            for (int turns = 0; turns < sideCount; ++turns)
                inspect(*card, turns);
}

} // namespace
} // namespace Tessavon
