/*
 * Builds the first page of a new game, with three shelves for modes, additions and options above a
 * button that leads on. Each window on a shelf is a button with a WindowGameMod component, which
 * NewGame keeps in an array under the same index that the press passes back. Windows for cards
 * also get pictures and an eye button that opens the catalogue for just their sets. Windows are
 * placed by numbers along the shelf, not by a layout, so the sizes and places below depend on each
 * other.
 */
#include "cards/card_sets.h"
#include "cards/card_sprite.h"
#include "menus/buttons.h"
#include "menus/catalogue/view_cards.h"
#include "menus/setup/new_game.h"
#include "scenes/setup/setup_scene.h"

namespace Tessavon {
namespace {

using Pictures = std::vector<Sprite>;

constexpr float shelfWidth = 1504;
constexpr float windowGap = 16;
// Three windows and two gaps fill the shelf: (1504 - 2 * 16) / 3 is about 490.7.
const Vec2 modeSize{(shelfWidth - 2 * windowGap) / 3, 256};
const Vec2 additionSize{364, 264};
// Two windows and one gap fill the shelf: (1504 - 16) / 2 = 744.
const Vec2 optionSize{(shelfWidth - windowGap) / 2, 136};
/// The additions' places are counted from this far along their shelf.
constexpr float additionOrigin = 889;
// Counted from additionOrigin, this is 889 - 525 = 364, exactly the width of an addition's window,
// so the window begins at the left end of the shelf. Change one of the three numbers and the
// others have to follow.
constexpr float ownAdditionPlace = -525;
constexpr float pictureSize = 92;
constexpr std::array modeNames{"Set.base", "Set.second", "Set.both"};
constexpr auto noteStyle = theme::note.sized(26);

std::string numbered(const char* stem, int number) {
    return stem + std::to_string(number);
}

// Two pictures for a single set, three for both together. Any mode other than 0 and 1 counts as
// both. The lists start and bonus of a set must not be empty, since front() is taken from them.
Pictures modePictures(int mode) {
    const auto start = [](CardSetId set) { return cardSprite(cardSet(set).start.front()); };
    const auto bonus = [](CardSetId set) { return cardSprite(cardSet(set).bonus.front()); };
    if (mode == 0) return {start(CardSetId::Base), bonus(CardSetId::Base)};
    if (mode == 1) return {start(CardSetId::Second), bonus(CardSetId::Second)};
    return {start(CardSetId::Base), bonus(CardSetId::Base), start(CardSetId::Second)};
}

// Has to name the same sets as modePictures, or the eye button would open other cards than the
// window shows.
List<CardSetId> modeSets(int mode) {
    if (mode == 0) return {CardSetId::Base};
    if (mode == 1) return {CardSetId::Second};
    return {CardSetId::Base, CardSetId::Second};
}

Pictures additionPictures(int addition) {
    using enum FeatureTag;
    // One pair for each addition, by its index. A new addition needs a pair here as well: if
    // additionCount alone grew, the missing entries would silently be zero-initialized.
    constexpr std::array<std::array<FeatureTag, 2>, NewGame::additionCount> shown{
        {{Mammoth, Rhinoceros}, {Idol, Fish}, {FireForest, Mushroom}, {Camp, Most}, {Crystal, Deer}}};
    return {featureSprite(shown.at(addition)[0]), featureSprite(shown.at(addition)[1])};
}

/// A caption, and beside it the room for a line of windows, which is returned.
ui::Element& shelf(ui::Element& sheet, std::string name, std::string captionKey, float height) {
    ui::Element& line = sheet.child("Line").row(theme::gap);
    label(line, std::move(captionKey), theme::heading.sized(40).wrapped()).grow().height(height);
    return line.child(std::move(name)).size(shelfWidth, height);
}

/// A window hangs by its top right corner, where its companion button is.
ui::Element& window(ui::Element& shelf, std::string name, Vec2 size, float rightEdge, ui::Action action) {
    ui::Element& element = ui::button(shelf, std::move(name), std::move(action), theme::well);
    // at() makes the window's top right corner the point it hangs by, and span() then measures
    // from the shelf's top left. So rightEdge is the distance from the left end of the shelf to
    // the window's right side.
    element.at(anchor::topRight, {rightEdge, 0}).span(anchor::topLeft, anchor::topLeft);
    return element.size(size.x, size.y).with<WindowGameMod>();
}

// The socket is always there, and only the plate with the check mark is bound, so an unticked
// window still shows an empty socket.
void addTick(ui::Element& parent, WindowGameMod& window) {
    ui::Element& socket = ui::plate(parent, "Socket", theme::outline.round()).size(52);
    ui::icon(ui::plate(socket, "Yes", theme::confirmButton.round()).bind(window.Yes), "confirm", 32);
}

void addWords(ui::Element& parent, const std::string& name, std::string titleKey) {
    label(parent, std::move(titleKey), theme::body.sized(34).bold());
    // The note's key is made from the name of the window, as in "NewGame.Mode0.Note", while the
    // title has a key of its own. The note takes all the height that is left, and its text is
    // aligned to the top so that it stays next to the title.
    label(parent, "NewGame." + name + ".Note", noteStyle).grow().get<ui::Text>().verticalAlign =
        ui::Align::Start;
}

/// Fills the window of a set of cards, and adds the button that opens the catalogue.
void describeCards(ui::Element& element, std::string titleKey, const Pictures& pictures,
                   const List<CardSetId>& sets, NewGame& newGame) {
    // Relies on window() having added the component.
    auto& parts = element.get<WindowGameMod>();
    const std::string& name = element.object().name();
    ui::Element& top =
        element.column(2).pad(theme::gap, 16).child("Top").row(10, ui::Align::Start, ui::Align::Start);
    addTick(top, parts);
    ui::Element& gallery = top.child("Pictures").grow().row(6, ui::Align::Centre).pad(0, 2);
    for (const Sprite& picture : pictures)
        ui::image(gallery, picture).size(pictureSize);
    // Keeps the top right corner free for the eye button, which is not a child of the window and
    // so would not push the pictures aside.
    top.child("CompanionRoom").width(52);
    addWords(element, name, std::move(titleKey));

    auto& shelfElement = element.object().parent()->get<ui::Element>();
    // The sets are captured by value, because callers pass temporaries that are gone long before a
    // press. The catalogue, in contrast, is read from newGame at the press: it is not there yet
    // while this page is built.
    ui::Element& eye = iconButton(shelfElement, "View" + name, "eye", [&newGame, sets] {
        newGame.catalogue->showSets(sets);
        newGame.OpenCanvasViewCards(ViewCards::GeneralTab);
    });
    // The eye takes over the window's anchors so that both are placed from the same point. It
    // starts hidden, and the window's component gets it as buttom.
    eye.at({0.1F, 1.2F}).span(element.anchorMin, element.anchorMax).size(62).hidden().bind(parts.buttom);
}

// Window 0 ends at its own width, and each further one a width and a gap later. For options: 744,
// then 744 + 760 = 1504, the end of the shelf.
float rightEdge(int index, Vec2 size) {
    return size.x + static_cast<float>(index) * (size.x + windowGap);
}

void addModes(ui::Element& sheet, NewGame& newGame) {
    ui::Element& modes = shelf(sheet, "Modes", "NewGame.Modes", modeSize.y);
    for (int i = 0; i < NewGame::modeCount; ++i) {
        auto& element = window(modes, numbered("Mode", i), modeSize, rightEdge(i, modeSize),
                               [&newGame, i] { newGame.SetGameMod(i); });
        describeCards(element.bind(newGame.GameMods[i]), modeNames.at(i), modePictures(i), modeSets(i),
                      newGame);
    }
}

void addAdditions(ui::Element& sheet, NewGame& newGame) {
    ui::Element& additions =
        shelf(sheet, "Additions", "NewGame.Additions", additionSize.y).child("AddWindows");
    // The group lets NewGame treat all additions as one through AddWindows. Only the left side is
    // inset, which moves the origin for the places of the windows.
    additions.inset(additionOrigin, 0, 0, 0).with<ui::Group>().bind(newGame.AddWindows);
    for (int i = 0; i < NewGame::additionCount; ++i) {
        // Every addition is built at the same place, so they lie on top of each other until their
        // places are changed.
        auto& element = window(additions, numbered("Addition", i), additionSize, ownAdditionPlace,
                               [&newGame, i] { newGame.SetAdditionCard(i); });
        describeCards(element.bind(newGame.AdditionCards[i]), numbered("Set.addition", i),
                      additionPictures(i), {additionSet(i)}, newGame);
    }
}

void addOptions(ui::Element& sheet, NewGame& newGame) {
    ui::Element& options = shelf(sheet, "Options", "NewGame.Options", optionSize.y);
    for (int i = 0; i < NewGame::optionCount; ++i) {
        const std::string name = numbered("Option", i);
        auto& element = window(options, name, optionSize, rightEdge(i, optionSize),
                               [&newGame, i] { newGame.SetOptions(i); });
        // The bind has to come before addTick, which follows the pointer that it stores in
        // Options.
        element.row(theme::gap).pad(theme::gap, 8).bind(newGame.Options[i]);
        addTick(element, *newGame.Options[i]);
        addWords(element.child("Words").grow().column(), name, "NewGame." + name);
    }
}

} // namespace

ui::Element& addModePage(NewGame& newGame) {
    const ScreenFrame frame = screenFrame("ModePage", "Menu.NewGame", Buttons::ButBack);
    ui::Element& sheet = ui::panel(frame.content, "Choices").at(anchor::centre).width(1840);
    sheet.column(theme::gap).pad(theme::margin, 34);
    addModes(sheet, newGame);
    addAdditions(sheet, newGame);
    addOptions(sheet, newGame);
    ui::Element& footer = sheet.child("Footer").row(0, ui::Align::End);
    textButton(
        footer, "Next", "NewGame.Next", [&newGame] { newGame.NextNewGame(); }, theme::primaryButton,
        "arrow_right")
        .width(additionSize.x);
    // The canvas is returned, not the sheet, so that the caller can show and hide the page
    // together with its header.
    return frame.canvas;
}

} // namespace Tessavon
