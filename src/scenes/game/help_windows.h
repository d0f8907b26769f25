#pragma once

#include "hud/tutorial/marker.h"
#include "widgets/widgets.h"

// The windows that the tutorial and the hints share. Each builder takes a parent that covers the screen,
// and returns a hidden element that does so too. Texts are given by their keys.

namespace Tessavon {

/// The rule of laying, then those of the kinds of area by their numbers, then the crystal's.
enum class Rule { Laying, Forest, River, Field, Waters, Crystal };

struct Message {
    std::string text;
    std::string request; ///< What the player is to do; may be empty.
    ui::Action onTap;    ///< With it the whole window is a button.
    bool belowBanner = false;
};

/// At the top, between the seats and the buttons in the corner.
ui::Element& messageWindow(ui::Element& parent, std::string name, const Message& message);
/// At the right, between the buttons in the corner and the deck.
ui::Element& ruleWindow(ui::Element& parent, Rule rule);
/// How far a rule window reaches in from the right edge of the canvas.
float ruleColumnWidth();

/// A golden frame around a target.
ui::Element& marker(ui::Element& parent, std::string name, Marker::Finder target);
/// With a hand that points at it.
ui::Element& pointingMarker(ui::Element& parent, std::string name, Marker::Finder target);
/// With a word or two at one `side` of it: `anchor::left`, `anchor::right` or, centred, `anchor::top`. A
/// caption wider than `widest`, unless that is 0, shrinks.
ui::Element& captionedMarker(ui::Element& parent, std::string name, Marker::Finder target,
                             std::string caption, Vec2 side, float widest = 0);

} // namespace Tessavon
