/*
 * Finds the card that explains a feature best and marks it with the feature's picture. The text
 * keys come from the same tag, so a name, a rule, a card and a badge belong together.
 */
#include "menus/catalogue/feature_guide.h"

#include "cards/card_sets.h"
#include "cards/card_sprite.h"

namespace Tessavon {
namespace {

constexpr float badgeShare = 0.44F;
constexpr float badgeOverhang = 12;
constexpr ui::Look badgeLook =
    ui::Look{theme::button.top, theme::button.bottom, theme::gold, 0, 3, 8}.round();

bool shows(const CardTemplate& card, FeatureTag tag) {
    return std::ranges::count(card.features, tag, &FeatureTemplate::tag) > 0;
}

// Pairs compare by their first member, then by the second: one feature and four pieces rank before
// two features and one piece.
std::pair<std::size_t, std::size_t> clutter(const CardTemplate* card) {
    return {card->features.size(), card->pieces.size()};
}

} // namespace

std::string featureNameKey(FeatureTag tag) {
    return "Feature." + std::string(tagText(tag));
}

std::string featureRuleKey(FeatureTag tag) {
    return featureNameKey(tag) + ".Rule";
}

const CardTemplate& plainestCardWith(FeatureTag tag) {
    std::vector<const CardTemplate*> cards;
    for (const CardSetId set : allCardSets())
        for (const CardTemplate* card : cardSet(set).all())
            if (shows(*card, tag)) cards.push_back(card);
    if (cards.empty()) throw std::logic_error("No card shows " + std::string(tagText(tag)));
    // Among equals the first one found wins, so the order of the sets decides.
    return *std::ranges::min(cards, {}, clutter);
}

void addFeatureBadge(ui::Element& card, FeatureTag tag) {
    const Vec2 place =
        std::ranges::find(plainestCardWith(tag).features, tag, &FeatureTemplate::tag)->position;
    // The corner opposite the feature, so that the badge leaves it visible. A feature at (-0.2,
    // 0.3) gives (1, 0), and the badge is shifted by (12, -12).
    const Vec2 farCorner{place.x < 0 ? 1 : 0, place.y < 0 ? 1 : 0};
    ui::Element& badge = ui::plate(card, "Badge", badgeLook).size(card.fixedSize.x * badgeShare);
    ui::image(badge.at(farCorner, (2.0F * farCorner - 1.0F) * badgeOverhang), featureSprite(tag)).inset(10);
}

} // namespace Tessavon
