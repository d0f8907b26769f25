/*
 * Encodes a bitmap by letting Cairo write the PNG piece by piece into a string, through a callback
 * that gets the string as its untyped target.
 */
#include "platform/media/png.h"

#include "platform/media/cairo_context.h"

namespace platform {

std::string encodePng(const Bitmap& bitmap) {
    std::string file;
    const auto append = [](void* target, const unsigned char* bytes, unsigned length) {
        static_cast<std::string*>(target)->append(reinterpret_cast<const char*>(bytes), length);
        return CAIRO_STATUS_SUCCESS;
    };
    cairo_surface_write_to_png_stream(surfaceOver(bitmap).get(), append, &file);
    return file;
}

} // namespace platform
