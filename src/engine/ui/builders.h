#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/panel.h"
#include "engine/ui/text.h"

/// Each builder adds a themed element to `parent` and returns it, to be placed, filled and bound.
namespace engine::ui {

using Action = std::function<void()>;

/// A new root object with a `Canvas`.
Element& canvas(std::string name, int sortingOrder = 0);
/// A `Panel` that stops the pointer.
Element& panel(Element& parent, std::string name, const Look& look = theme::panel);
/// A `Panel` that lets the pointer through.
Element& plate(Element& parent, std::string name, const Look& look = theme::well);
Element& image(Element& parent, Sprite sprite, Color tint = {});
/// An `Image` of `assets/art/icons/<name>.svg`.
Element& icon(Element& parent, const std::string& name, float size = theme::iconSize,
              Color tint = theme::cream);
/// A `Text` that is shown letter for letter.
Element& text(Element& parent, std::string words = {}, const TextStyle& style = theme::body);
/// Takes up the room left over in a row or column.
Element& spacer(Element& parent);

/// Makes an existing element a `Button`.
Element& pressable(Element& element, Action action);
/// An empty `Panel` that is a `Button`.
Element& button(Element& parent, std::string name, Action action, const Look& look = theme::button);
Element& slider(Element& parent, std::string name, int lowest, int highest);
Element& textInput(Element& parent, std::string name, int characterLimit);
Element& dropdown(Element& parent, std::string name, std::vector<std::string> options);
/// Makes `window` a `ScrollView` and returns its content: a column, which may be made a grid.
Element& scrollList(Element& window, float gap = theme::gap);

} // namespace engine::ui
