#pragma once

#include "engine/object.h"
#include "platform/bitmap.h"

#include <string>
#include <vector>

namespace support {

/// The screen as the software renderer draws it.
platform::Bitmap renderScreen();

/// One line for each fault of the interface that is shown: a text that is cut off, has no glyph or has no
/// translation; a text or a control that leaves the screen or the panel that it lies on.
std::vector<std::string> layoutFaults();

/// The names from the root down to the object, joined by "/".
std::string pathOf(const engine::Object& object);

} // namespace support
