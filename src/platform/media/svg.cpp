/*
 * Reads an SVG file with librsvg and paints it at a requested size. The constructor parses the
 * file once, and `paint` scales from the size that `size` reports.
 */
#include "platform/media/svg.h"

#include "platform/media/cairo_context.h"

#include <librsvg/rsvg.h>

#include <stdexcept>

namespace platform {

Svg::Svg(const std::string& file) {
    GError* failure = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_file(file.c_str(), &failure);
    const Owned<GError, g_error_free> error(failure);
    if (!handle) throw std::runtime_error("Cannot read the picture " + file + ": " + error->message);
    handle_.reset(handle, g_object_unref);
}

Point Svg::size() const {
    double width = 1, height = 1;
    // This fails when the file gives no width and height that convert to pixels. Then the view box
    // decides, or failing that a square of 1 by 1.
    if (rsvg_handle_get_intrinsic_size_in_pixels(handle_.get(), &width, &height))
        return {static_cast<float>(width), static_cast<float>(height)};
    gboolean hasViewBox = false;
    RsvgRectangle viewBox{};
    rsvg_handle_get_intrinsic_dimensions(handle_.get(), nullptr, nullptr, nullptr, nullptr, &hasViewBox,
                                         &viewBox);
    return hasViewBox ? Point{static_cast<float>(viewBox.width), static_cast<float>(viewBox.height)}
                      : Point{1, 1};
}

Bitmap Svg::paint(PixelSize size) const {
    Bitmap bitmap(size.width, size.height);
    const CairoContext context = paintInto(bitmap);
    const Point own = this->size();
    // Each axis has its own scale: a drawing of 100 by 50 on a bitmap of 200 by 200 is scaled by 2
    // and by 4.
    cairo_scale(context.get(), size.width / double{own.x}, size.height / double{own.y});
    const RsvgRectangle viewport{0, 0, own.x, own.y};
    rsvg_handle_render_document(handle_.get(), context.get(), &viewport, nullptr);
    return bitmap;
}

} // namespace platform
