/*
 * Builds the catalogue page: a row of tabs above a sheet on which four contents lie, one for each
 * tab. The helpers fill each content with places for cards and note every place and its card at
 * the same index of two lists in `ViewCards`. No card is drawn here; `ViewCards` pairs the lists
 * later, and each place then draws its own card.
 */
#include "menus/catalogue/card_catalogue.h"

#include "cards/card_sets.h"
#include "menus/catalogue/feature_guide.h"
#include "widgets/tab_row.h"

namespace Tessavon {
namespace {

/// The two lists of one tab.
struct Shelf {
    // References into the `ViewCards`, so a shelf can be passed by value and still fill the view's
    // own lists.
    ViewCards::Places& images;
    ViewCards::Cards& cards;
};

using CardList = std::vector<CardTemplate> CardSet::*;

constexpr float pageWidth = 1840;
constexpr int cardsInARow = 8;
// Eight cards take 8 * 196 = 1568 of the page's 1840 units, which leaves 272 for the seven gaps
// and the margins.
constexpr float cardWidth = 196;
constexpr float startCardWidth = 520;

// Keeps the address of `card`, which must therefore outlive the view; a temporary would leave it
// dangling.
ui::Element& addPlace(ui::Element& parent, Shelf shelf, const CardTemplate& card, float width) {
    ui::Element& place = parent.child(card.id).size(width);
    auto& image = place.object().add<CardToImage>();
    // The place multiplies this by `unitsPerScale` again when it draws: a width of 196 is stored
    // as 19.6, and 520 as 52.
    image.scale = width / CardToImage::unitsPerScale;
    // Both lists must grow together, because a place finds its card by index alone.
    shelf.images.emplace_back(image);
    shelf.cards.push_back(&card);
    return place;
}

std::string setKey(CardSetId set) {
    return "Set." + std::string(setName(set));
}

void addStartCards(ui::Element& content, Shelf shelf) {
    content.row(4 * theme::margin, ui::Align::Centre);
    for (const CardSetId set : {CardSetId::Base, CardSetId::Second}) {
        ui::Element& column = content.child("Set").column(theme::gap);
        // Both sets need at least one start card, as `front()` of an empty list is undefined.
        addPlace(column, shelf, cardSet(set).start.front(), startCardWidth);
        label(column, setKey(set), theme::heading.centred());
    }
}

void addSetHeading(ui::Element& list, CardSetId set, std::size_t cardCount) {
    ui::Element& heading = list.child("Heading").row(theme::gap);
    label(heading, setKey(set), theme::heading);
    divider(heading).grow();
    ui::icon(heading, "cards", 40, theme::muted);
    ui::text(heading, std::to_string(cardCount), theme::body.colored(theme::muted));
}

// `role` picks the list of a set, its general or its bonus cards, so that one function builds both
// tabs.
void addSets(ui::Element& content, ViewCards& view, Shelf shelf, CardList role) {
    ui::Element& list = ui::scrollList(content);
    for (const CardSetId set : allCardSets()) {
        if (set == CardSetId::Tutorial) continue;
        const auto& cards = cardSet(set).*role;
        ui::Element& section = list.child(std::string(setName(set))).column(theme::gap);
        // Both tabs add to the same list, so a set has two sections there, and `showSets` switches
        // them together.
        view.sections.push_back({set, section.object()});
        addSetHeading(section, set, cards.size());
        ui::Element& grid = section.child("Cards").grid(cardsInARow, theme::gap);
        for (const CardTemplate& card : cards)
            addPlace(grid, shelf, card, cardWidth);
    }
}

void addFeatures(ui::Element& content, Shelf shelf) {
    ui::Element& list = ui::scrollList(content).grid(2, theme::gap);
    for (const FeatureTag tag : allFeatureTags()) {
        ui::Element& row = ui::plate(list, std::string(tagText(tag))).row(theme::margin).pad(theme::gap, 26);
        // The badge takes its size from the fixed width given here.
        ui::Element& picture = row.child("Picture").size(cardWidth);
        addPlace(picture, shelf, plainestCardWith(tag), cardWidth);
        addFeatureBadge(picture, tag);
        ui::Element& words = row.child("Words").grow().column(4);
        label(words, featureNameKey(tag), theme::heading.sized(38));
        label(words, featureRuleKey(tag), theme::paragraph.sized(29));
    }
}

} // namespace

ViewCards& addCardCatalogue(ui::Element& parent, const std::function<void(int)>& onTab) {
    ui::Element& page = parent.child("Catalogue").width(pageWidth).column(theme::gap);
    auto& view = page.object().add<ViewCards>();
    tabRow(page, "Tabs", {"Catalogue.Start", "Catalogue.General", "Catalogue.Bonus", "Catalogue.Features"},
           onTab, view.ButViewCards);
    ui::Element& sheet = ui::panel(page, "Sheet").grow();
    // Each call appends to `contents`, so the calls below must follow the order of the tab names
    // and of `ViewCards::Tab`.
    const auto content = [&](std::string name) -> ui::Element& {
        return sheet.child(std::move(name))
            .inset(theme::margin, 24, 24, 24)
            .bind(view.contents.emplace_back());
    };
    addStartCards(content("StartCards"), {view.StartCardsImage, view.StartCards});
    addSets(content("GeneralCards"), view, {view.GeneralCardsImage, view.GeneralCards}, &CardSet::general);
    addSets(content("BonusCards"), view, {view.BonusCardsImage, view.BonusCards}, &CardSet::bonus);
    addFeatures(content("Features"), {view.InfoBonusCardsImage, view.InfoBonusCards});
    // Needs the tabs and all the contents in place, since it hides every content but the first.
    view.select(ViewCards::StartTab);
    return view;
}

} // namespace Tessavon
