/*
 * Gives each place of the catalogue its card and switches between tabs and sets. The cards are
 * handed out in `onCreate`, which has to come before the first frame of a place, when it draws.
 */
#include "menus/catalogue/view_cards.h"

#include "engine/ui/scroll_view.h"

namespace Tessavon {
namespace {

// Stops at the shorter list; a place left over keeps a null card and stays blank.
void handOut(const ViewCards::Cards& cards, const ViewCards::Places& places) {
    for (int i = 0; i < std::min(places.count(), cards.count()); ++i)
        places[i]->Card = cards[i];
}

} // namespace

void CardToImage::DroppedCard() {
    if (!Card) return;
    // Made only now, so that the tabs that are never opened cost the setup screen nothing.
    if (spritecards.empty()) spritecards = addCardSlots(object().get<ui::Element>());
    showCard(*Card, spritecards, scale * unitsPerScale);
}

void ViewCards::onCreate() {
    handOut(StartCards, StartCardsImage);
    handOut(GeneralCards, GeneralCardsImage);
    handOut(BonusCards, BonusCardsImage);
    handOut(InfoBonusCards, InfoBonusCardsImage);
}

// `tab` must be an index of `contents`.
void ViewCards::select(int tab) const {
    for (int i = 0; i < contents.count(); ++i)
        contents[i]->setActive(i == tab);
    markOnly(ButViewCards, tab);
    // The start tab is built without a scroll list, hence the check.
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
