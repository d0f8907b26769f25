#pragma once

#include "platform/bitmap.h"

#include <string>

namespace platform {

/// The bytes of a PNG file that shows the bitmap.
std::string encodePng(const Bitmap& bitmap);

} // namespace platform
