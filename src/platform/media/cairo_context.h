#pragma once

#include "platform/media/owned.h"
#include "platform/media/pixels.h"

#include <cairo.h>

namespace platform {

using CairoContext = Owned<cairo_t, cairo_destroy>;
using CairoSurface = Owned<cairo_surface_t, cairo_surface_destroy>;

/// A view of the bitmap's pixels, which must outlive it.
CairoSurface surfaceOver(const Bitmap& bitmap);
/// Paints into the bitmap, which must outlive the context.
CairoContext paintInto(Bitmap& bitmap);
void setColor(cairo_t* context, Rgba color);

} // namespace platform
