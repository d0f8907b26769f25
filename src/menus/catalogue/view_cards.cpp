#include "menus/catalogue/view_cards.h"

#include "engine/ui/scroll_view.h"

namespace Tessavon {

void CardToImage::DroppedCard() {
    if (!Card) return;
    // Made only now, so that the tabs that are never opened cost the setup screen nothing.
    if (spritecards.empty()) spritecards = addCardSlots(object().get<ui::Element>());
    showCard(*Card, spritecards, scale * unitsPerScale);
}

void ViewCards::onCreate() {
    for (const Shelf* shelf : {&StartCards, &GeneralCards, &BonusCards, &InfoBonusCards})
        for (int i = 0; i < std::min(shelf->images.count(), shelf->cards.count()); ++i)
            shelf->images[i]->Card = shelf->cards[i];
}

void ViewCards::select(int tab) const {
    for (int i = 0; i < contents.count(); ++i)
        contents[i]->setActive(i == tab);
    markOnly(tabs, tab);
    if (auto* list = contents[tab]->find<ui::ScrollView>()) list->scrollTo(0);
}

void ViewCards::showSets(const List<CardSetId>& sets) const {
    for (const Section& section : sections)
        section.object->setActive(sets.contains(section.set));
}

void ViewCards::showAllSets() const {
    for (const Section& section : sections)
        section.object->setActive(true);
}

} // namespace Tessavon
