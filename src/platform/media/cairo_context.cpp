#include "platform/media/cairo_context.h"

namespace platform {

CairoSurface surfaceOver(const Bitmap& bitmap) {
    // Cairo has no read-only surfaces; one that is only used as a source is never written.
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(bitmap.pixels.data()));
    return CairoSurface(cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, bitmap.width,
                                                            bitmap.height, bitmap.width * 4));
}

CairoContext paintInto(Bitmap& bitmap) {
    return CairoContext(cairo_create(surfaceOver(bitmap).get()));
}

void setColor(cairo_t* context, Rgba color) {
    cairo_set_source_rgba(context, color.r, color.g, color.b, color.a);
}

} // namespace platform
