/*
 * Builds the windows and markers that both the hints and the tutorial use. Messages go at the top,
 * rules in a column at the right, and markers follow whatever their finder returns. A pointing
 * marker and a captioned marker are each a plain marker with something added to its frame. The
 * builders return the hidden root element, and the caller decides when it is shown.
 */
#include "scenes/game/help_windows.h"

#include "cards/card_sets.h"
#include "cards/card_sprite.h"
#include "engine/art.h"

namespace Tessavon {
namespace {

constexpr float edge = 24;
constexpr float messageWidth = 1060;
// Added above a message that has to leave room for the banner.
constexpr float bannerRoom = 88;
constexpr float ruleWidth = 372;
constexpr float cornerRoom = 140;
/// Above the deck, which online is headed by the table's name.
constexpr float deckRoom = 450;
constexpr float pictureSize = 96;
/// Wide enough to stay open in the smallest window, where the cards would otherwise read as one.
constexpr float pictureGap = 8;
constexpr float handSize = 128;
/// Where the fingertip is in the picture of the hand.
const Vec2 fingertip{0.43F, 0.94F};

constexpr ui::Look windowLook{theme::sheet.top, theme::sheet.bottom, theme::gold.withAlpha(0.8F), 28, 3, 22};
// The fill has alpha 0, so what is framed stays visible.
constexpr ui::Look frameLook{theme::gold.withAlpha(0), theme::gold.withAlpha(0), theme::gold, 0, 7};
constexpr ui::Look captionLook = ui::Look::flat(theme::gold, 16);

// What a rule window shows. `name` also becomes the name of its element; `features` is the picture
// for the rules that addPicture does not illustrate with cards.
struct RuleCard {
    const char* name;
    const char* title;
    const char* text;
    std::vector<FeatureTag> features;
};

const RuleCard& cardOf(Rule rule) {
    using enum FeatureTag;
    // The value of Rule is the index, so the entries must stand in the order of its values, and a
    // new rule needs its entry at the matching place.
    static const Array<RuleCard, 6> cards{
        {"Laying", "Tutorial.Laying.Title", "Tutorial.Laying.Rule", {}},
        {"Forest", "Help.Forest.Title", "Tutorial.Forest.Rule", {}},
        {"River", "Help.River.Title", "Tutorial.River.Rule", {Fish}},
        {"Field", "Help.Field.Title", "Tutorial.Field.Rule", {Deer, Mammoth, Rhinoceros}},
        {"Waters", "Help.Waters.Title", "Tutorial.Waters.Rule", {Lake, Fish}},
        {"Crystal", "Help.Bonus.Title", "Tutorial.Crystal.Rule", {Crystal}},
    };
    return cards[static_cast<int>(rule)];
}

/// Cards side by side, each by its id and its quarter turns.
void addCards(ui::Element& row, std::initializer_list<std::pair<const char*, int>> cards) {
    // The result of findCard is dereferenced directly, so each id must be that of an existing
    // card.
    for (const auto& [id, turns] : cards)
        ui::image(row, cardSprite(*findCard(id), turns)).size(pictureSize);
}

// Three pictures are the most that fit: 3 * 96 + 2 * 8 = 304, while the window leaves 372 - 2 * 24
// = 324 inside its padding. A fourth would need 408.
void addPicture(ui::Element& window, Rule rule) {
    auto& row = window.child("Picture").height(pictureSize).row(pictureGap, ui::Align::Centre);
    switch (rule) {
    case Rule::Laying: return addCards(row, {{"tutorial-13", 0}, {"tutorial-12", 0}, {"tutorial-07", 0}});
    case Rule::Forest: return addCards(row, {{"tutorial-11", 3}, {"tutorial-11", 1}});
    case Rule::River: return addCards(row, {{"tutorial-15", 0}, {"tutorial-12", 0}, {"tutorial-15", 2}});
    // The field, the waters and the crystal get one sprite for each feature of their entry.
    default:
        for (const FeatureTag feature : cardOf(rule).features)
            ui::image(row, featureSprite(feature)).size(pictureSize);
    }
}

void addContinueCue(ui::Element& window) {
    auto& cue = ui::plate(window, "Continue", theme::primaryButton.round()).height(64).row(12).pad(40, 0);
    label(cue, "Common.Continue", theme::buttonText.sized(32));
    ui::icon(cue, "arrow_right", 30);
}

} // namespace

// The returned root takes in the room around the panel and is what gets shown and hidden. The
// panel itself is its child "Message", a name that the hints search for.
ui::Element& messageWindow(ui::Element& parent, std::string name, const Message& message) {
    // At the top of its room, and narrower where the room is.
    auto& root = parent.child(std::move(name)).hidden().column(0, ui::Align::Start, ui::Align::Centre);
    // The distance from the top is 24, or 24 + 88 = 112 below the banner.
    root.pad(0, edge + (message.belowBanner ? bannerRoom : 0));
    auto& window = ui::panel(root, "Message", windowLook).width(messageWidth);
    window.column(10, ui::Align::Start, ui::Align::Centre).pad(36, 22);
    const auto style = theme::paragraph.sized(34).centred();
    label(window, message.text, style);
    if (!message.request.empty()) label(window, message.request, style.bold().colored(theme::gold));
    // The whole window takes the tap, not just the cue drawn in it.
    if (message.onTap) addContinueCue(ui::pressable(window, message.onTap));
    return root;
}

ui::Element& ruleWindow(ui::Element& parent, Rule rule) {
    const RuleCard& card = cardOf(rule);
    auto& root = parent.child(card.name).hidden();
    auto& room = root.child("Room").span(anchor::bottomRight, anchor::topRight);
    // Measured from the right edge, the room runs from 396 to 24 units, which is the 372 of its
    // width. Its height is what remains between the corner buttons and the deck.
    room.inset(-ruleWidth - edge, cornerRoom, edge, deckRoom).width(ruleWidth).column();
    auto& window = ui::panel(room, "Rule", theme::sheet).column(14).pad(24);
    label(window, card.title, theme::heading.sized(38).centred()).height(52);
    addPicture(window, rule);
    label(window, card.text, theme::paragraph.sized(28).centred());
    return root;
}

// The width that the rule windows take up at the right, with their margin: 372 + 24 = 396.
float ruleColumnWidth() {
    return ruleWidth + edge;
}

ui::Element& marker(ui::Element& parent, std::string name, Marker::Finder target) {
    auto& root = parent.child(std::move(name)).hidden().with<Marker>(std::move(target));
    // The frame is a child of the root and is handed to the Marker, so it can be placed apart from
    // the showing and hiding of the root.
    ui::plate(root, "Frame", frameLook).at(anchor::bottomLeft).bind(root.get<Marker>().frame);
    return root;
}

ui::Element& pointingMarker(ui::Element& parent, std::string name, Marker::Finder target) {
    auto& root = marker(parent, std::move(name), std::move(target));
    auto& pointer = root.get<Marker>();
    // The hand hangs on the frame and moves with it. Its pivot is the fingertip, about 55 by 120
    // units into the 128-unit picture, so the finger and not the middle of the picture meets the
    // target.
    ui::icon(*pointer.frame, "pointer", handSize).at(anchor::bottom).bind(pointer.hand).pivot = fingertip;
    return root;
}

ui::Element& captionedMarker(ui::Element& parent, std::string name, Marker::Finder target,
                             std::string caption, Vec2 side, float widest) {
    auto& root = marker(parent, std::move(name), std::move(target));
    // Points from the middle of the frame to the chosen side.
    const Vec2 outwards = side - anchor::centre;
    // Beside the frame it keeps a little apart; above, it sits on the frame, as the room there may be low.
    auto& room = root.get<Marker>().frame->child("CaptionRoom").at(side, Vec2(outwards.x * 20.0F, 0));
    // The pivot is the side mirrored through the centre. A caption at the left is thus held by its
    // right edge and grows away from the frame, however long its text is.
    room.row(0, ui::Align::Centre).pivot = anchor::centre - outwards;
    // 0 leaves the width to the text.
    if (widest > 0) room.width(widest);
    auto& plate = ui::plate(room, "Caption", captionLook).row().pad(20, 8);
    label(plate, std::move(caption), theme::body.sized(30).bold().colored(theme::ink));
    return root;
}

} // namespace Tessavon
