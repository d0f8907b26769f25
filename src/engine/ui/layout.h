#pragma once

#include "engine/ui/element.h"

namespace engine::ui {

/// The elements directly below this one that are shown, in order.
std::vector<Element*> shownChildren(const Element& element);

/// Gives an element its place, in its parent's units, and then places all below it.
void layOut(Element& element, const Rect& place, const Affine& parentToScreen);

} // namespace engine::ui
