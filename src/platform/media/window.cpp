/*
 * Opens the SDL window, turns SDL's events into the program's own and draws only what has changed.
 * The constructor sets the hints, starts video, creates the hidden window, picks a presenter and
 * then shows the window. Afterwards takeEvents notes when the picture was spoiled, and show uses
 * that note together with the last list to choose the area to redraw. Both, like the other
 * methods, work on the one State.
 */
#include "platform/media/window.h"

#include "platform/media/owned.h"
#include "platform/media/presenter.h"
#include "platform/media/sdl_events.h"
#include "platform/media/sdl_subsystem.h"

#include <unistd.h>

#include <algorithm>
#include <stdexcept>

namespace platform {
namespace {

constexpr PixelSize smallestSize{320, 240};
constexpr Uint32 pulseMilliseconds = 120;

void setHints() {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Left to itself SDL falls back on a driver that shows nothing, and the game would run unseen.
    // Wayland is tried only where it can exist, since it complains aloud otherwise.
    const char* drivers = SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland,kmsdrm" : "x11,kmsdrm";
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, SDL_HINT_DEFAULT);
}

/// An emulated graphics card starts and draws more slowly than the software renderer does.
bool wantsGpu() {
    // A driver named in the hint decides alone: "software" gives false and any other name true,
    // without a look at the devices.
    if (const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER)) return SDL_strcmp(driver, "software") != 0;
    return access("/dev/dri", F_OK) == 0 || access("/dev/nvidiactl", F_OK) == 0;
}

// Fits a 16:9 window into 85 percent of the usable desktop. On 2560 by 1080 the height limits it:
// 1080 * 16 / 9 = 1920, 85 percent of that is 1632, and the height becomes 918. The preset 1600 by
// 900 serves when SDL cannot tell the bounds, and gives 1360 by 765.
PixelSize mostOfTheDesktop() {
    SDL_Rect desktop{0, 0, 1600, 900};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const int width = std::min(desktop.w, desktop.h * 16 / 9) * 85 / 100;
    return {width, width * 9 / 16};
}

// Call it right after the SDL call that failed, before another one can replace the error text.
[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

// After these events the window's old content can no longer be built upon, so the next show must
// redraw all of it.
bool spoilsPicture(const SDL_Event& event) {
    return event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                                             event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED);
}

/// The first device that can rumble.
struct Motor {
    Motor() {
        if (SDL_NumHaptics() > 0) device.reset(SDL_HapticOpen(0));
        if (device && SDL_HapticRumbleInit(device.get()) != 0) device.reset();
    }

    // Declared before the device, so that the device is closed before the haptic subsystem is
    // released.
    SdlSubsystem haptics{SDL_INIT_HAPTIC};
    Owned<SDL_Haptic, SDL_HapticClose> device;
};

} // namespace

// The order of the members matters: they are destroyed from the last to the first, so the motor
// and the presenter go before the window, and the window before the video subsystem.
struct Window::State {
    SdlSubsystem video{SDL_INIT_VIDEO};
    Owned<SDL_Window, SDL_DestroyWindow> window;
    std::unique_ptr<Presenter> presenter;
    std::optional<Motor> motor;
    DrawList shown;
    // True at the start, so that the first show draws the whole window.
    bool spoiled = true;
};

Window::Window(const std::string& title, std::optional<PixelSize> size) {
    // The hints must be set before State exists, because its video member starts SDL's video,
    // which reads the driver hint then.
    setHints();
    state_ = std::make_unique<State>();
    if (!state_->video.running()) fail("there is no display to open a window on");
    const PixelSize wanted = size ? *size : mostOfTheDesktop();
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, wanted.width,
                         wanted.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (!window) fail("cannot open a window");
    state_->window.reset(window);
    if (wantsGpu()) state_->presenter = makeGpuPresenter(window);
    // An empty result from the GPU presenter leads to the software one, as does a machine where
    // the GPU was not wanted.
    if (!state_->presenter) state_->presenter = makeSoftwarePresenter(window);
    SDL_SetWindowMinimumSize(window, smallestSize.width, smallestSize.height);
    SDL_ShowWindow(window);
    // SDL can start with text input switched on; here it stays off until setTypingArea gets a
    // field.
    SDL_StopTextInput();
}

// Defined here because unique_ptr needs the complete State to destroy it.
Window::~Window() = default;

void Window::setIcon(const Bitmap& icon) {
    // The surface borrows these pixels instead of copying them, so the copy must outlive it. A
    // copy is needed as SDL asks for writable memory.
    std::vector<std::uint32_t> pixels = icon.pixels;
    const Owned<SDL_Surface, SDL_FreeSurface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        pixels.data(), icon.width, icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_ARGB8888));
    SDL_SetWindowIcon(state_->window.get(), surface.get());
}

std::vector<Event> Window::takeEvents(std::chrono::milliseconds patience) {
    std::vector<Event> events;
    SDL_Event event;
    // With a null event SDL leaves what it found in the queue, so the loop below still gets it.
    // Without patience nothing waits.
    if (patience.count() > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(patience.count()));
    while (SDL_PollEvent(&event) != 0) {
        // Once set, the flag holds until show has drawn, however many other events follow.
        state_->spoiled = state_->spoiled || spoilsPicture(event);
        if (auto known = translate(event, screenSize(), pixelDensity())) events.push_back(std::move(*known));
    }
    return events;
}

bool Window::show(const DrawList& quads) {
    const PixelRect changed =
        state_->spoiled ? PixelRect::covering(screenSize()) : changedArea(state_->shown, quads);
    if (changed.empty()) return false;
    state_->presenter->present(quads, changed);
    // Recorded only after presenting, so the next comparison is against a list that was really
    // drawn.
    state_->shown = quads;
    state_->spoiled = false;
    return true;
}

PixelSize Window::screenSize() const {
    return state_->presenter->size();
}

float Window::pixelDensity() const {
    // Starts at 1 so that the division below has a usable divisor if SDL leaves it alone. A window
    // 1280 units wide with 2560 real pixels gives 2.
    int width = 1;
    SDL_GetWindowSize(state_->window.get(), &width, nullptr);
    return static_cast<float>(screenSize().width) / static_cast<float>(width);
}

bool Window::hasTouchScreen() const {
    for (int index = 0; index < SDL_GetNumTouchDevices(); ++index)
        if (SDL_GetTouchDeviceType(SDL_GetTouchDevice(index)) == SDL_TOUCH_DEVICE_DIRECT) return true;
    return false;
}

void Window::keepScreenAwake(bool awake) {
    awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void Window::vibrate() {
    // The motor is looked for at the first vibration and then kept, even without a device, so the
    // search is not repeated.
    if (!state_->motor) state_->motor.emplace();
    if (SDL_Haptic* device = state_->motor->device.get()) SDL_HapticRumblePlay(device, 1, pulseMilliseconds);
}

std::string Window::clipboard() const {
    // SDL hands over memory that must go back through SDL_free; the string is copied out before
    // that happens.
    return Owned<char, SDL_free>(SDL_GetClipboardText()).get();
}

void Window::setClipboard(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

void Window::setTypingArea(std::optional<PixelRect> field) {
    if (!field) return SDL_StopTextInput();
    // The field comes in real pixels while SDL expects window units: at density 2, a left edge of
    // 300 becomes 150.
    const auto units = [density = pixelDensity()](int pixels) { return static_cast<int>(pixels / density); };
    const SDL_Rect area{units(field->left), units(field->top), units(field->width()), units(field->height())};
    SDL_StartTextInput();
    SDL_SetTextInputRect(&area);
}

bool Window::openInBrowser(const std::string& address) {
    return SDL_OpenURL(address.c_str()) == 0;
}

} // namespace platform
