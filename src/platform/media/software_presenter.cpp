/*
 * Shows quads in an SDL window by way of the processor. `SoftwareRenderer` repaints the changed
 * part of a bitmap that is kept between calls, then `show` converts that part to the window
 * surface's pixel format and has SDL display it. The surface is fetched anew in each call, because
 * resizing a window makes the earlier one invalid.
 */
#include "platform/media/presenter.h"
#include "platform/media/software_renderer.h"

#include <SDL.h>

namespace platform {
namespace {

class SoftwarePresenter final : public Presenter {
public:
    explicit SoftwarePresenter(SDL_Window* window) : window_(window) {}

    PixelSize size() const override {
        const SDL_Surface* surface = SDL_GetWindowSurface(window_);
        // Without a surface the answer is one pixel, so the fallback has no side of 0.
        return surface ? PixelSize{surface->w, surface->h} : PixelSize{1, 1};
    }

    void present(const DrawList& quads, PixelRect changed) override {
        SDL_Surface* surface = SDL_GetWindowSurface(window_);
        if (!surface) return;
        const PixelRect whole{0, 0, surface->w, surface->h};
        if (screen_.width != surface->w || screen_.height != surface->h) {
            screen_ = Bitmap(surface->w, surface->h);
            // The new bitmap holds nothing of the last picture, so repainting just the caller's
            // part would leave the rest blank.
            changed = whole;
        }
        changed = intersection(changed, whole);
        if (changed.empty()) return;
        renderer_.draw(quads, changed, screen_);
        show(changed, *surface);
    }

private:
    void show(PixelRect area, const SDL_Surface& surface) {
        // Rows lie `pitch` bytes apart, which can be more than the pixels of a row take up, so the
        // offset is counted in bytes.
        auto* target = static_cast<Uint8*>(surface.pixels) + area.top * surface.pitch +
                       area.left * surface.format->BytesPerPixel;
        SDL_ConvertPixels(area.width(), area.height(), SDL_PIXELFORMAT_RGB888,
                          &screen_.pixels[area.top * screen_.width + area.left], screen_.width * 4,
                          surface.format->format, target, surface.pitch);
        const SDL_Rect rect{area.left, area.top, area.width(), area.height()};
        SDL_UpdateWindowSurfaceRects(window_, &rect, 1);
    }

    SDL_Window* window_;
    SoftwareRenderer renderer_;
    Bitmap screen_;
};

} // namespace

std::unique_ptr<Presenter> makeSoftwarePresenter(SDL_Window* window) {
    // Or SDL would pass the pixels through an emulated graphics card. Only X11 can do without one.
    if (SDL_strcmp(SDL_GetCurrentVideoDriver(), "x11") == 0)
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return std::make_unique<SoftwarePresenter>(window);
}

} // namespace platform
