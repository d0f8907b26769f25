/*
 * Assembles the themed widgets by adding components to new child elements and chaining their
 * setters. The richer widgets are built from the plainer ones, so that a button is a plate made
 * pressable and a dropdown is a plate with a text and an icon inside.
 */
#include "engine/ui/builders.h"

#include "engine/art.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_input.h"
#include "engine/world.h"

namespace engine::ui {
namespace {

constexpr float sliderHeight = 72;

} // namespace

Element& canvas(std::string name, int sortingOrder) {
    return world().objects.create(std::move(name)).add<Element>().with<Canvas>(sortingOrder);
}

Element& panel(Element& parent, std::string name, const Look& look) {
    return plate(parent, std::move(name), look).blocking();
}

Element& plate(Element& parent, std::string name, const Look& look) {
    return parent.child(std::move(name)).with<Panel>(look);
}

Element& image(Element& parent, Sprite sprite, Color tint) {
    return parent.child("Image").with<Image>(std::move(sprite), tint);
}

Element& icon(Element& parent, const std::string& name, float size, Color tint) {
    return image(parent, art("icons/" + name), tint).size(size);
}

Element& text(Element& parent, std::string words, const TextStyle& style) {
    return parent.child("Text").with<Text>(std::move(words), style);
}

Element& spacer(Element& parent) {
    return parent.child("Spacer").grow();
}

// An empty action is not added, because calling an empty `std::function` throws.
Element& pressable(Element& element, Action action) {
    auto& added = element.object().add<Button>();
    if (action) added.clicked.add(std::move(action));
    return element;
}

Element& button(Element& parent, std::string name, Action action, const Look& look) {
    return pressable(plate(parent, std::move(name), look), std::move(action));
}

Element& slider(Element& parent, std::string name, int lowest, int highest) {
    return parent.child(std::move(name)).height(sliderHeight).with<Slider>(lowest, highest);
}

Element& textInput(Element& parent, std::string name, int characterLimit) {
    return parent.child(std::move(name)).height(theme::buttonHeight).with<TextInput>(characterLimit);
}

Element& dropdown(Element& parent, std::string name, std::vector<std::string> options) {
    Element& field = plate(parent, std::move(name), theme::button).height(theme::buttonHeight);
    auto& choice = field.row(theme::gap).pad(theme::gap, 0).object().add<Dropdown>();
    // The caption copies the first option, which matches the initial `value` of 0, so the options
    // may be moved into the dropdown only after this line.
    text(field, options.empty() ? "" : options.front()).grow().bind(choice.caption);
    icon(field, "arrow_down");
    choice.options = std::move(options);
    return field;
}

Element& scrollList(Element& window, float gap) {
    // `at` sets both anchors as well as the pivot, so `span` has to come after it. The slot is
    // then the window's top edge: as wide as the window but without height, so the content takes
    // the height of its children and hangs down from the top.
    Element& content = window.child("Content").at(anchor::top).span(anchor::topLeft, anchor::topRight);
    window.with<ScrollView>(content).clipsChildren = true;
    // Floating keeps the content on its anchors even if the window is given a flow of its own.
    return content.inset(0, 0, ScrollView::gutter, 0).floating().column(gap);
}

} // namespace engine::ui
