#pragma once

#include "engine/drawing/lettering.h"
#include "engine/ui/control.h"
#include "engine/ui/panel.h"
#include "platform/media/event.h"

namespace engine::ui {

/// A field for one line of plain text, with a caret, a selection, the clipboard and input methods.
class TextInput final : public Control {
public:
    explicit TextInput(int limit) : characterLimit(limit) {}

    /// In code points.
    int characterLimit;
    /// Shown while the field is empty; may be absent.
    Ref<Object> placeholder;
    /// Raised when the player changes the text, and not by `setText`.
    Signal<const std::string&> changed;
    /// Raised when the player presses enter or leaves the field.
    Signal<const std::string&> edited;

    const std::string& text() const { return text_; }
    /// Keeps what fits in one line within the limit.
    void setText(std::string_view text);

    bool editing() const;
    void endEditing();
    /// Takes a key, typed text or an input method's unfinished text.
    void type(const platform::Event& event);
    void draw(const Painter& painter, const Rect& area) override;

private:
    bool keepsDrags() const override { return true; }
    void onPress(Vec2 point) override;
    void onDrag(Vec2 point) override;
    void onFrame() override;
    void onDisable() override;

    void pressKey(platform::Key key, bool shift);
    void moveCaret(std::size_t to, bool selecting);
    void erase(int direction);
    void replaceSelection(std::string_view typed);
    void stopTyping();
    std::size_t selectionStart() const { return std::min(caret_, mark_); }
    std::size_t selectionEnd() const { return std::max(caret_, mark_); }
    std::size_t caretAt(Vec2 point);
    /// The text as shown, with the unfinished text at the caret.
    const platform::TextLayout& line();
    void drawMarks(const Painter& painter, Vec2 start);

    std::string text_;
    std::string composition_;
    /// The two ends of the selection, as byte offsets.
    std::size_t caret_ = 0;
    std::size_t mark_ = 0;
    float scroll_ = 0;
    double blinkStart_ = 0;
    Lettering lettering_;
    BoxBrush frame_;
};

} // namespace engine::ui
