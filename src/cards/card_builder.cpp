/*
 * Turns the meaning of a card into a finished template. The terrain comes first, then the
 * arrangement of features and figure spots on it, and the template is filled in three passes:
 * pieces, their grounds, then features. Pieces refer to pictures and features by index, so entries
 * are only appended. A river and its hut area share their water, so whatever is added for one of
 * them is offered to the other too.
 */
#include "cards/card_builder.h"

#include "cards/layout/outline.h"
#include "cards/paint/feature_picture.h"
#include "cards/paint/ground_picture.h"

#include <fmt/core.h>

namespace Tessavon {
namespace {

/// Rivers run into lakes and under trees, and features stand on all of them.
int groundOrder(AreaKind kind) {
    switch (kind) {
    case AreaKind::Field: return 0;
    case AreaKind::River: return 1;
    case AreaKind::Hut: return 2;
    default: return 3;
    }
}
// Above the grounds' 0 to 3, so that no ground covers a feature, and below `sortingOrderCount`.
constexpr int featureOrder = 5;

class CardBuilder {
public:
    CardBuilder(const CardMeaning& meaning, CardSetId set)
        : meaning_(meaning), terrain_(terrainOf(meaning)),
          arrangement_(arrange(meaning, terrain_)), card_{meaning.id, set, meaning.role} {}

    // Callable only on an expiring builder, because it moves the finished card out.
    CardTemplate build() && {
        for (int side = 0; side < sideCount; ++side)
            card_.sides.at(side) = meaning_.sideKind(side);
        card_.rotations = meaning_.distinctRotations();
        for (int piece = 0; piece < pieceCount(); ++piece)
            addPiece(piece);
        // Adding a picture enters its index in the piece and its water partner, which may come
        // later in the list, so all pieces must exist by now.
        for (int piece = 0; piece < pieceCount(); ++piece)
            addGround(piece);
        for (const PlacedFeature& feature : arrangement_.features)
            addFeature(feature);
        if (std::ssize(card_.pictures) > maxPicturesPerCard)
            throw CardMistake(fmt::format("it needs more than {} pictures", maxPicturesPerCard));
        return std::move(card_);
    }

private:
    int pieceCount() const { return static_cast<int>(meaning_.pieces.size()); }

    /// The piece itself and, for a river its hut area, or for a hut area its rivers.
    std::vector<int> withItsWater(int piece) const {
        std::vector<int> pieces;
        for (int other = 0; other < pieceCount(); ++other)
            if (other == piece || meaning_.sharesWater(piece, other)) pieces.push_back(other);
        return pieces;
    }

    void addPiece(int piece) {
        const PieceMeaning& meaning = meaning_.pieces[piece];
        card_.pieces.push_back({meaning.kind, meaning.reaches,
                                outlineOf(meaning_, terrain_, arrangement_, piece),
                                arrangement_.spots[piece]});
    }

    /// Adds a picture that lights up with `piece`, and gives its index.
    int addPicture(int piece, PictureTemplate picture) {
        const int index = static_cast<int>(card_.pictures.size());
        picture.circle = pictureCircle(meaning_, terrain_, piece);
        card_.pictures.push_back(std::move(picture));
        for (const int owner : withItsWater(piece))
            card_.pieces[owner].pictures.push_back(index);
        return index;
    }

    void addGround(int piece) {
        const AreaKind kind = meaning_.pieces[piece].kind;
        // Without a lake, a hut area is shown by its river.
        if (kind == AreaKind::Hut && piece != meaning_.lakePiece()) return;
        addPicture(piece, {groundSprites(terrain_, kind, piece), {}, groundOrder(kind)});
    }

    void addFeature(const PlacedFeature& placed) {
        FeatureTemplate feature{placed.tag, placed.position, contactRadius(terrain_, placed)};
        // A lake keeps the picture index -1, since the ground of its hut area already shows it.
        if (placed.tag != FeatureTag::Lake)
            feature.picture =
                addPicture(placed.piece, {featureSprites(placed), placed.position, featureOrder});
        // A fish in a river counts for the river and for its hut area, since both take that tag;
        // an idol there counts for the river alone.
        for (const int owner : withItsWater(placed.piece))
            if (takesTag(meaning_.pieces[owner].kind, placed.tag))
                card_.pieces[owner].features.push_back(static_cast<int>(card_.features.size()));
        card_.features.push_back(feature);
    }

    const CardMeaning& meaning_;
    const Terrain& terrain_;
    // Made from `terrain_`, so it must stay declared after it: members are initialised in this
    // order.
    Arrangement arrangement_;
    CardTemplate card_;
};

} // namespace

CardTemplate buildCard(const CardMeaning& meaning, CardSetId set) {
    return CardBuilder(meaning, set).build();
}

} // namespace Tessavon
