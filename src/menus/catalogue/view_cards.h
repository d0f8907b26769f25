#pragma once

#include "cards/card_template.h"
#include "hud/card_layers.h"
#include "widgets/choice.h"

namespace Tessavon {

/// One place of the catalogue. It draws its card once, before its first frame.
class CardToImage final : public Component {
public:
    /// The width of a card, in canvas units, for each unit of `scale`.
    static constexpr float unitsPerScale = 10;

    const CardTemplate* Card = nullptr;
    CardSlots spritecards;
    float scale = 10;

    void DroppedCard();

private:
    void onFirstFrame() override { DroppedCard(); }
};

/// The card catalogue: four tabs of places for cards.
class ViewCards final : public Component {
public:
    enum Tab { StartTab, GeneralTab, BonusTab, FeatureTab };

    using Places = List<Ref<CardToImage>>;
    using Cards = List<const CardTemplate*>;

    /// The part of a tab that holds the cards of one set.
    struct Section {
        CardSetId set;
        Ref<Object> object = nullptr;
    };

    /// The places of each tab get its cards, index by index, when the catalogue comes alive. The last tab has
    /// a card for every feature.
    Places StartCardsImage, GeneralCardsImage, BonusCardsImage, InfoBonusCardsImage;
    Cards StartCards, GeneralCards, BonusCards, InfoBonusCards;

    /// The tabs.
    List<Ref<Choice>> ButViewCards;
    /// What each tab shows.
    List<Ref<Object>> contents;
    List<Section> sections;

    /// Shows the tab from its top.
    void select(int tab) const;
    /// Leaves the other sets out of the tabs of general and of bonus cards.
    void showSets(const List<CardSetId>& sets) const;
    void showAllSets() const;

private:
    void onCreate() override;
};

} // namespace Tessavon
