#pragma once

#include "engine/geometry.h"
#include "engine/object.h"
#include "platform/bitmap.h"

#include <map>
#include <string>
#include <vector>

namespace support {

/// The screen as the software renderer draws it.
platform::Bitmap renderScreen();

/// One line for each fault of the interface that is shown: a text that is cut off, has no glyph, has no
/// translation or breaks a line within a quoted name; a text or a control that leaves the screen or the panel
/// that it lies on; pictures set apart in a row or column that run together; a text, or a plate that holds
/// one, that lies over a control or another text without being part of it, unless a dialog hides what is
/// under; a caption of a marker that stands no nearer to what the marker frames than to another control.
std::vector<std::string> layoutFaults();

/// Where each control that is shown lies on the screen, by `pathOf`; a path that recurs is numbered.
std::map<std::string, engine::Rect> controlAreas();

/// One line for each control that lies elsewhere in `after` than in `before`. Controls in only one are left
/// out.
std::vector<std::string> movedControls(const std::map<std::string, engine::Rect>& before,
                                       const std::map<std::string, engine::Rect>& after);

/// The names from the root down to the object, joined by "/".
std::string pathOf(const engine::Object& object);

} // namespace support
