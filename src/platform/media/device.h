#pragma once

#include "platform/media/pixels.h"

#include <optional>
#include <string>

namespace platform {

/// What the game can ask of the machine it is shown on.
class Device {
public:
    virtual ~Device() = default;

    /// In real pixels.
    virtual PixelSize screenSize() const = 0;
    virtual bool hasTouchScreen() const = 0;
    virtual void keepScreenAwake(bool awake) = 0;
    /// A short pulse; nothing happens where nothing can vibrate.
    virtual void vibrate() = 0;
    virtual std::string clipboard() const = 0;
    virtual void setClipboard(const std::string& text) = 0;
    /// Turns typing on, with the input method's window beside `field`; or off, without a field.
    virtual void setTypingArea(std::optional<PixelRect> field) = 0;

    /// Shows an http or https address in the user's browser. Any other address is refused. A failure
    /// is logged and gives false.
    bool openAddress(const std::string& address);

private:
    virtual bool openInBrowser(const std::string& address) = 0;
};

/// Stands in where there is no window, and remembers what was asked of it.
class VirtualDevice final : public Device {
public:
    PixelSize size{2280, 1080};
    bool touchScreen = false;
    bool screenKeptAwake = false;
    int vibrations = 0;
    std::string copiedText;
    std::optional<PixelRect> typingArea;
    std::string openedAddress;

    PixelSize screenSize() const override { return size; }
    bool hasTouchScreen() const override { return touchScreen; }
    void keepScreenAwake(bool awake) override { screenKeptAwake = awake; }
    void vibrate() override { ++vibrations; }
    std::string clipboard() const override { return copiedText; }
    void setClipboard(const std::string& text) override { copiedText = text; }
    void setTypingArea(std::optional<PixelRect> field) override { typingArea = field; }

private:
    bool openInBrowser(const std::string& address) override;
};

} // namespace platform
