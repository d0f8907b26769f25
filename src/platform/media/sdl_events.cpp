/*
 * Turns SDL events into the game's own, or into nothing when the game has no use for them. Each
 * event type goes to a small helper or is built in place. Positions come out in real pixels
 * counted from the bottom left, whereas SDL counts from the top, so each vertical coordinate is
 * flipped.
 */
#include "platform/media/sdl_events.h"

#include <SDL.h>

namespace platform {
namespace {

using Kind = Event::Kind;

std::optional<Key> shortcut(SDL_Keysym key) {
    // A layout without Latin letters has its shortcuts where the English layout has them.
    const bool latin = key.sym >= SDLK_a && key.sym <= SDLK_z;
    // Scancodes of letters run in alphabetical order, as the key codes do. The key two after the A
    // scancode thus becomes SDLK_c, whatever letter the layout prints on it.
    switch (latin ? key.sym : SDLK_a + (key.scancode - SDL_SCANCODE_A)) {
    case SDLK_a: return Key::SelectAll;
    case SDLK_c: return Key::Copy;
    case SDLK_x: return Key::Cut;
    case SDLK_v: return Key::Paste;
    default: return std::nullopt;
    }
}

std::optional<Key> meaning(SDL_Keysym key) {
    switch (key.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Back;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    // Without Ctrl, a letter key gives no key event; what it types arrives separately as text.
    default: return (key.mod & KMOD_CTRL) != 0 ? shortcut(key) : std::nullopt;
    }
}

std::optional<Event> keyEvent(const SDL_KeyboardEvent& event) {
    const std::optional<Key> key = meaning(event.keysym);
    // Holding Back counts as one press, while other keys, such as Backspace and the arrows,
    // repeat.
    if (!key || (*key == Key::Back && event.repeat != 0)) return std::nullopt;
    return Event{.kind = Kind::KeyDown, .key = *key, .shift = (event.keysym.mod & KMOD_SHIFT) != 0};
}

std::optional<Event> windowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED: return Event{.kind = Kind::Minimised};
    // A minimised window can come back straight to its maximised state, so both count as restored.
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: return Event{.kind = Kind::Restored};
    default: return std::nullopt;
    }
}

std::optional<Event> fingerEvent(Kind kind, const SDL_TouchFingerEvent& event, PixelSize screen) {
    // The fingers on a touch pad move the mouse; they are not on the screen.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return std::nullopt;
    // SDL gives finger positions as fractions of the window, which is why they are scaled by the
    // screen size and not by the density.
    return Event{.kind = kind,
                 .position = {event.x * screen.width, (1 - event.y) * screen.height},
                 .finger = event.fingerId};
}

} // namespace

std::optional<Event> translate(const SDL_Event& event, PixelSize screen, float density) {
    const auto mouse = [&](Kind kind, int x, int y) {
        // Adding a half aims at the middle of the window unit. At density 2 on a screen 1080 high,
        // the unit (10, 0) gives (21, 1079).
        return Event{.kind = kind, .position = {(x + 0.5F) * density, screen.height - (y + 0.5F) * density}};
    };
    switch (event.type) {
    case SDL_MOUSEMOTION: return mouse(Kind::MouseMove, event.motion.x, event.motion.y);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
        return mouse(event.button.state == SDL_PRESSED ? Kind::MouseDown : Kind::MouseUp, event.button.x,
                     event.button.y);
    // The precise value keeps the fractions of a notch that smooth wheels and touch pads report.
    case SDL_MOUSEWHEEL: return Event{.kind = Kind::Wheel, .notches = event.wheel.preciseY};
    case SDL_FINGERDOWN: return fingerEvent(Kind::FingerDown, event.tfinger, screen);
    case SDL_FINGERMOTION: return fingerEvent(Kind::FingerMove, event.tfinger, screen);
    case SDL_FINGERUP: return fingerEvent(Kind::FingerUp, event.tfinger, screen);
    case SDL_KEYDOWN: return keyEvent(event.key);
    case SDL_TEXTINPUT: return Event{.kind = Kind::Text, .text = event.text.text};
    // An empty text is passed on too, since it tells that the unfinished text is gone.
    case SDL_TEXTEDITING: return Event{.kind = Kind::Composition, .text = event.edit.text};
    case SDL_WINDOWEVENT: return windowEvent(event.window);
    case SDL_QUIT: return Event{.kind = Kind::Quit};
    default: return std::nullopt;
    }
}

} // namespace platform
