/*
 * Edits one line of text through a caret and a mark, byte offsets into `text_` with the selection
 * between them. The shared focus of `interaction()` decides which field is being edited. Typing,
 * pasting, cutting and erasing all end in `replaceSelection`, which keeps the limit and reports
 * changes, while `setText` reports none.
 */
#include "engine/ui/text_input.h"

#include "engine/screen.h"
#include "engine/ui/interaction.h"
#include "engine/world.h"
#include "platform/media/unicode.h"

namespace engine::ui {

using platform::Key;

void TextInput::setText(std::string_view text) {
    std::string kept(platform::firstCharacters(platform::singleLine(text), characterLimit));
    // An equal text leaves the caret and a running composition alone.
    if (kept == text_) return;
    text_ = std::move(kept);
    composition_.clear();
    // The old offsets might lie beyond the new text.
    caret_ = mark_ = text_.size();
}

bool TextInput::editing() const {
    return interaction().focus == this;
}

void TextInput::stopTyping() {
    interaction().focus = nullptr;
    device().setTypingArea(std::nullopt);
    composition_.clear();
    mark_ = caret_;
}

void TextInput::endEditing() {
    if (!editing()) return;
    // Editing stops before the signal, so that a listener already finds the field out of focus.
    stopTyping();
    edited.emit(text_);
}

// A field that is disabled loses the focus without emitting `edited`.
void TextInput::onDisable() {
    if (editing()) stopTyping();
}

void TextInput::onFrame() {
    if (placeholder) placeholder->setActive(text_.empty() && composition_.empty());
}

void TextInput::onPress(Vec2 point) {
    interaction().focus = this;
    const Rect field = element().screenArea();
    const auto pixel = [](float position) { return static_cast<int>(position); };
    // The typing area counts rows from the top and the element from the bottom, so `max.y` becomes
    // the upper edge: on a screen 1080 high, 300 turns into 780.
    device().setTypingArea(platform::PixelRect{pixel(field.min.x), screen().height - pixel(field.max.y),
                                               pixel(field.max.x), screen().height - pixel(field.min.y)});
    composition_.clear();
    moveCaret(caretAt(point), false);
}

void TextInput::onDrag(Vec2 point) {
    if (composition_.empty()) moveCaret(caretAt(point), true);
}

void TextInput::type(const platform::Event& event) {
    using Kind = platform::Event::Kind;
    if (event.kind == Kind::Text) {
        composition_.clear();
        replaceSelection(event.text);
    } else if (event.kind == Kind::Composition) {
        // A composition takes the place of the selection at once, but stays out of `text_` until a
        // text event delivers it.
        if (!event.text.empty()) replaceSelection("");
        composition_ = platform::singleLine(event.text);
    } else if (event.kind == Kind::KeyDown && composition_.empty()) {
        pressKey(event.key, event.shift);
    }
}

void TextInput::pressKey(Key key, bool shift) {
    const bool selected = caret_ != mark_;
    const bool collapses = selected && !shift;
    switch (key) {
    case Key::Back:
    case Key::Enter: return endEditing();
    case Key::Backspace: return erase(-1);
    case Key::Delete: return erase(1);
    // Without shift, a selection collapses to its edge and the caret takes no further step.
    case Key::Left: return moveCaret(collapses ? selectionStart() : line().caretMoved(caret_, -1), shift);
    case Key::Right: return moveCaret(collapses ? selectionEnd() : line().caretMoved(caret_, 1), shift);
    case Key::Home: return moveCaret(0, shift);
    case Key::End: return moveCaret(text_.size(), shift);
    case Key::SelectAll: mark_ = 0; return moveCaret(text_.size(), true);
    case Key::Paste: return replaceSelection(device().clipboard());
    case Key::Copy:
    case Key::Cut:
        if (selected)
            device().setClipboard(text_.substr(selectionStart(), selectionEnd() - selectionStart()));
        if (key == Key::Cut) replaceSelection("");
    }
}

void TextInput::moveCaret(std::size_t to, bool selecting) {
    caret_ = to;
    if (!selecting) mark_ = to;
    blinkStart_ = world().clock.realTime();
}

void TextInput::erase(int direction) {
    // With nothing selected, the mark takes one step, so that the neighbouring character becomes
    // the selection to remove.
    if (caret_ == mark_) mark_ = line().caretMoved(caret_, direction);
    replaceSelection("");
}

void TextInput::replaceSelection(std::string_view typed) {
    const std::string before = text_;
    // Taken before the erasing, after which the caret or the mark may lie past the end.
    const std::size_t start = selectionStart();
    text_.erase(start, selectionEnd() - start);
    // Counted after the selection is gone, so that it makes room: in a full field of 10 with 3
    // selected, 3 characters can go in.
    const int room = std::max(characterLimit - platform::characterCount(text_), 0);
    const std::string added(platform::firstCharacters(platform::singleLine(typed), room));
    text_.insert(start, added);
    moveCaret(start + added.size(), false);
    // Typing the same letters over a selection moves the caret but emits nothing.
    if (text_ != before) changed.emit(text_);
}

} // namespace engine::ui
