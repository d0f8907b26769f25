#pragma once

#include "engine/ui/builders.h"
#include "engine/vocabulary.h"

/// The pieces that the game's screens share. Texts are given by their keys.
namespace Tessavon {

namespace ui = engine::ui;
namespace anchor = ui::anchor;
namespace theme = ui::theme;

/// A text that follows the language.
ui::Element& label(ui::Element& parent, std::string key, const ui::TextStyle& style = theme::body);

/// As wide as its label needs, unless it is placed otherwise. `icon` may be empty.
ui::Element& textButton(ui::Element& parent, std::string name, std::string key, ui::Action action,
                        const ui::Look& look = theme::button, const std::string& icon = {});
/// A round button; its icon scales with it.
ui::Element& iconButton(ui::Element& parent, std::string name, const std::string& icon, ui::Action action,
                        const ui::Look& look = theme::button);
/// A `TextInput` that shows a hint while it is empty.
ui::Element& textField(ui::Element& parent, std::string name, std::string hintKey, int characterLimit);
/// A thin line across a column.
ui::Element& divider(ui::Element& parent);

/// The picture of a seat's icon.
Sprite portrait(int icon);
/// The painted landscape, covering its parent.
ui::Element& backdrop(ui::Element& parent);

struct Dialog {
    /// Covers the parent and dims it; this is what is shown and hidden.
    ui::Element& root;
    /// A column in the middle, as high as its content.
    ui::Element& sheet;
};

/// `titleKey` may be empty. With `onClose` it has a button "Close" in its corner.
Dialog dialog(ui::Element& parent, std::string name, std::string titleKey, float width,
              ui::Action onClose = {});

struct ScreenFrame {
    ui::Element& canvas;
    /// The strip at the top, with the button "Back" at its left and the text "Title" in its middle.
    ui::Element& header;
    /// The room below it: at least 1840 by 890 units.
    ui::Element& content;
};

/// A canvas with the landscape, a title and a way back.
ScreenFrame screenFrame(std::string name, std::string titleKey, ui::Action onBack);

} // namespace Tessavon
