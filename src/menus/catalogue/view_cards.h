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

    /// Places, and the cards that they get when the catalogue comes alive, index by index.
    struct Shelf {
        List<Ref<CardToImage>> images;
        List<const CardTemplate*> cards;
    };

    /// The part of a tab that holds the cards of one set.
    struct Section {
        CardSetId set;
        Ref<Object> object = nullptr;
    };

    Shelf StartCards;
    Shelf GeneralCards;
    Shelf BonusCards;
    /// A card for every feature, beside what that does.
    Shelf InfoBonusCards;

    List<Ref<Choice>> tabs;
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
