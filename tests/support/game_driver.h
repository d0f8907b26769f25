#pragma once

#include "app/application.h"
#include "engine/ui/element.h"
#include "support/log_watch.h"
#include "support/temporary_data_folder.h"

namespace support {

struct DriverOptions {
    std::uint64_t seed = 1;
    double framesPerSecond = 60;
    platform::PixelSize size{1920, 1080};
    /// Taps and drags are made with a finger instead of the mouse.
    bool touch = false;
};

/// Plays the real game without a window, in an empty data folder, as a player would. No frame has run
/// when it is made. A step that cannot be done throws, and an exception in the log fails the test.
class GameDriver {
public:
    explicit GameDriver(DriverOptions options = {});

    LogWatch log;
    TemporaryDataFolder data;

    platform::VirtualDevice& device() { return *device_; }
    Tessavon::Application& application() { return *application_; }

    /// Boots into the menu as a player who has chosen English and is past the tutorial.
    void openMenu();
    /// Loads a scene directly and runs its first frames.
    void open(const std::string& scene);
    /// Drops the running game as a crash would, and starts anew in the same data folder.
    void restart();

    void runFrames(int count = 1);
    void runSeconds(double seconds);
    /// Throws when the condition is still false after that much game time and a grace for other threads.
    void runUntil(const std::function<bool()>& condition, double seconds = 60);
    void waitForScene(const std::string& name);
    static const std::string& scene() { return engine::world().scenes.activeName(); }

    /// A shown element by its name, which may follow names of elements above it: "Seat2/Delete".
    static engine::ui::Element* find(std::string_view path);
    /// As `find`, but throws when there is none.
    static engine::ui::Element& element(std::string_view path);
    static bool shown(std::string_view path) { return find(path) != nullptr; }
    /// The first text that is shown on the element or below it.
    static std::string textOf(std::string_view path);

    /// Scrolls the element into view and taps its middle. Throws when something else lies over it.
    void tap(std::string_view path);
    void tapScreen(engine::Vec2 point);
    void tapWorld(engine::Vec2 point);
    /// Between points of the screen, over several frames.
    void drag(engine::Vec2 from, engine::Vec2 to);
    void hover(engine::Vec2 point);
    void turnWheel(float notches);
    void pressKey(platform::Key key, bool shift = false);
    void pressBack() { pressKey(platform::Key::Back); }
    void type(const std::string& text);
    /// Taps a text field and types over all that it holds.
    void fillIn(std::string_view path, const std::string& text);
    void resize(platform::PixelSize size);
    void setBackground(bool inBackground);
    /// Hands over any event and runs a frame.
    void send(const platform::Event& event);

    /// Writes the screen to a PNG file.
    static void screenshot(const platform::Path& file);

private:
    enum class Stroke { Down, Move, Up };

    void point(Stroke stroke, engine::Vec2 position);

    DriverOptions options_;
    std::shared_ptr<platform::VirtualDevice> device_ = std::make_shared<platform::VirtualDevice>();
    std::optional<Tessavon::Application> application_;
};

} // namespace support
