#pragma once

#include "platform/media/pixels.h"

#include <cstdint>
#include <string>

namespace platform {

/// The keys that the game knows, by what they mean.
enum class Key { Back, Enter, Backspace, Delete, Left, Right, Home, End, SelectAll, Copy, Cut, Paste };

/// Something that the user or the system did.
struct Event {
    enum class Kind {
        MouseMove,
        MouseDown, ///< Of the primary button; the others are not reported.
        MouseUp,
        Wheel,
        FingerDown,
        FingerMove,
        FingerUp,
        KeyDown,
        Text,        ///< Finished text was typed.
        Composition, ///< An input method's unfinished text changed.
        Minimised,
        Restored,
        Quit, ///< The window was closed, or the process was asked to end.
    };

    Kind kind = Kind::MouseMove;
    Point position;    ///< Real pixels from the bottom left of the screen.
    float notches = 0; ///< How far the wheel turned; away from the user is positive.
    std::int64_t finger = 0;
    Key key = Key::Back;
    bool shift = false;
    std::string text;
};

} // namespace platform
