#pragma once

#include "platform/media/text_layout.h"

#include <string_view>

namespace engine::ui {

/// Takes the `<color=#RRGGBB>` and `</color>` tags out of a block's text and makes them its spans.
/// Anything else, a broken tag too, stays as it is.
void applyMarkup(platform::TextBlock& block);

/// A player's text in a form that shows letter for letter within markup.
std::string escapeMarkup(std::string_view text);

} // namespace engine::ui
