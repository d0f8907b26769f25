#pragma once

#include "platform/media/device.h"
#include "platform/media/event.h"
#include "platform/media/quad.h"

#include <chrono>
#include <memory>
#include <vector>

namespace platform {

/// The program's one resizable window. While it lives, SIGTERM and SIGINT arrive as `Quit` events.
class Window final : public Device {
public:
    /// Without a size, the window fills most of the desktop. Throws `std::runtime_error`, with a line
    /// fit for the user, when there is no display.
    Window(const std::string& title, std::optional<PixelSize> size);
    ~Window() override;

    void setIcon(const Bitmap& icon);
    /// What has happened since the last call, waiting up to `patience` while nothing has.
    std::vector<Event> takeEvents(std::chrono::milliseconds patience);
    /// Shows the list. Draws nothing and gives false when the window shows the same already.
    bool show(const DrawList& quads);

    PixelSize screenSize() const override;
    bool hasTouchScreen() const override;
    void keepScreenAwake(bool awake) override;
    void vibrate() override;
    std::string clipboard() const override;
    void setClipboard(const std::string& text) override;
    void setTypingArea(std::optional<PixelRect> field) override;

private:
    bool openInBrowser(const std::string& address) override;
    /// Real pixels to one of the desktop's units.
    float pixelDensity() const;

    struct State;
    std::unique_ptr<State> state_;
};

} // namespace platform
