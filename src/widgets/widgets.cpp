/*
 * Composes the elements that screens share, from single labels and buttons up to whole dialogs and
 * screen frames. The larger pieces reuse the smaller ones: `label` supplies their translated
 * texts, and `iconButton` the close and back buttons. Most functions attach their element to the
 * given parent, while `screenFrame` starts a canvas of its own. The returned references let the
 * caller go on placing and filling the elements.
 */
#include "widgets/widgets.h"

#include "engine/art.h"
#include "engine/ui/text_input.h"
#include "localization/translation.h"

namespace Tessavon {
namespace {

constexpr float headerHeight = 150;
constexpr float closeButtonSize = 80;
/// The room around a button's icon, as a share of the button.
constexpr float iconRim = 0.24F;
const Vec2 landscapeSize{2520, 1080};

} // namespace

ui::Element& label(ui::Element& parent, std::string key, const ui::TextStyle& style) {
    // The text starts empty; the `Translation` gets the key and supplies the words.
    ui::Element& element = ui::text(parent, {}, style).with<Translation>(std::move(key));
    element.get<ui::Text>().markup = true;
    return element;
}

ui::Element& textButton(ui::Element& parent, std::string name, std::string key, ui::Action action,
                        const ui::Look& look, const std::string& icon) {
    ui::Element& button = ui::button(parent, std::move(name), std::move(action), look);
    button.height(theme::buttonHeight).row(theme::gap, ui::Align::Centre).pad(theme::margin, 0);
    if (!icon.empty()) ui::icon(button, icon);
    label(button, std::move(key), theme::buttonText);
    return button;
}

ui::Element& iconButton(ui::Element& parent, std::string name, const std::string& icon, ui::Action action,
                        const ui::Look& look) {
    ui::Element& button = ui::button(parent, std::move(name), std::move(action), look.round());
    // The icon spans shares of the button, from 0.24 to 0.76, and so keeps its proportion when a
    // caller changes the size set below.
    ui::icon(button, icon, 0).span(Vec2(iconRim), Vec2(1 - iconRim));
    return button.size(theme::buttonHeight);
}

ui::Element& textField(ui::Element& parent, std::string name, std::string hintKey, int characterLimit) {
    ui::Element& field = ui::textInput(parent, std::move(name), characterLimit);
    // Bound as the input's placeholder, which lets the input control when the hint shows.
    label(field, std::move(hintKey), theme::body.colored(theme::muted.withAlpha(0.6F)))
        .inset(28, 0, 28, 0)
        .bind(field.get<ui::TextInput>().placeholder);
    return field;
}

ui::Element& divider(ui::Element& parent) {
    return ui::image(parent, nullptr, theme::panel.border.withAlpha(0.6F)).height(2);
}

Sprite portrait(int icon) {
    return engine::art("portraits/" + std::to_string(icon));
}

ui::Element& backdrop(ui::Element& parent) {
    ui::Element& element = ui::image(parent, engine::art("landscape", landscapeSize));
    element.get<ui::Image>().fit = ui::Image::Fit::Cover;
    return element;
}

Dialog dialog(ui::Element& parent, std::string name, std::string titleKey, float width, ui::Action onClose) {
    ui::Element& root = ui::image(parent, nullptr, theme::scrim).named(std::move(name)).floating().blocking();
    ui::Element& sheet = ui::panel(root, "Sheet", theme::sheet).at(anchor::centre).width(width);
    sheet.column(theme::gap).pad(theme::margin);
    if (!titleKey.empty()) label(sheet, std::move(titleKey), theme::heading.centred()).named("Title");
    // An empty action means no close button, so the caller must provide another way out.
    if (onClose) {
        // Floating keeps the button out of the sheet's column. The negative offset draws it
        // inwards from the corner, and the last call replaces the size that `iconButton` set.
        iconButton(sheet, "Close", "close", std::move(onClose))
            .floating()
            .at(anchor::topRight, Vec2(-theme::gap))
            .size(closeButtonSize);
    }
    return {root, sheet};
}

ScreenFrame screenFrame(std::string name, std::string titleKey, ui::Action onBack) {
    ui::Element& canvas = ui::canvas(std::move(name));
    // Added before the header and the content, so that it lies behind them.
    backdrop(canvas);
    ui::Element& header = canvas.child("Header").at(anchor::top).span(anchor::topLeft, anchor::topRight);
    header.height(headerHeight).inset(theme::margin, 0, theme::margin, 0);
    iconButton(header, "Back", "back", std::move(onBack)).at(anchor::left);
    if (!titleKey.empty()) label(header, std::move(titleKey), theme::title).named("Title").width(1000);
    // The top inset equals the header's height, so the content begins where the header ends; the
    // other sides keep the margin.
    return {canvas, header,
            canvas.child("Content").inset(theme::margin, headerHeight, theme::margin, theme::margin)};
}

} // namespace Tessavon
