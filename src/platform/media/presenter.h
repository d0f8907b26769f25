#pragma once

#include "platform/media/quad.h"

#include <memory>

struct SDL_Window;

namespace platform {

/// Brings draw lists into a window, which must outlive it.
class Presenter {
public:
    virtual ~Presenter() = default;
    /// The size of the window in real pixels.
    virtual PixelSize size() const = 0;
    /// Shows `quads`, which differ from those shown last only within `changed`.
    virtual void present(const DrawList& quads, PixelRect changed) = 0;
};

/// Draws with the graphics card; null when that cannot be done.
std::unique_ptr<Presenter> makeGpuPresenter(SDL_Window* window);
std::unique_ptr<Presenter> makeSoftwarePresenter(SDL_Window* window);

} // namespace platform
