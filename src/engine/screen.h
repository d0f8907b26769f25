#pragma once

#include "engine/geometry.h"
#include "platform/media/device.h"

#include <memory>
#include <string>

namespace engine {

/// What the world is shown on, be it a window or nothing. Points on it are in pixels from the lower left.
struct Screen {
    int width = 1920;
    int height = 1080;
    /// Keeps the device from dimming the screen.
    bool keepAwake = false;
    /// The language of the texts, such as "ja"; it picks the forms of Han characters.
    std::string language = "en";
    std::shared_ptr<platform::Device> device = std::make_shared<platform::VirtualDevice>();

    Vec2 size() const { return {width, height}; }
};

Screen& screen();

/// The machine behind the screen: vibration, the clipboard, the browser.
inline platform::Device& device() {
    return *screen().device;
}

} // namespace engine
