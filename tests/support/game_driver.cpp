/*
 * Plays the game by turning taps, drags and keys into platform events, each followed by a frame.
 * Game time moves on through `runFrames`, which gives each frame the same length however long it
 * takes to run. Steps that name an element look it up in the live object tree and then act on its
 * place on the screen.
 */
#include "support/game_driver.h"

#include "engine/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "platform/media/png.h"
#include "state/base.h"
#include "state/settings.h"
#include "support/screen_checks.h"

#include <thread>

namespace support {
namespace {

using namespace std::chrono_literals;
using engine::Object;
using engine::Vec2;
using engine::ui::Element;
using Kind = platform::Event::Kind;

constexpr auto graceForThreads = 10s;
constexpr int dragSteps = 8;
/// One in which a press acts, and one in which the scene that it asked for comes up.
constexpr int framesToTakeEffect = 2;

// The last name in the path must be the object's own; what stands before it may match at any
// height above, not just the parent. For "Seat2/Delete", an object "Delete" passes if "Seat2" is
// its parent or further up.
bool matches(const Object& object, std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (object.name() != path.substr(slash + 1)) return false;
    if (slash == std::string_view::npos) return true;
    for (const Object* above = object.parent(); above; above = above->parent())
        if (matches(*above, path.substr(0, slash))) return true;
    return false;
}

bool isWithin(const Object* object, const Object& outer) {
    return object && (object == &outer || isWithin(object->parent(), outer));
}

void scrollIntoView(const Element& element) {
    for (const Object* above = element.object().parent(); above; above = above->parent()) {
        auto* list = above->find<engine::ui::ScrollView>();
        if (!list) continue;
        const Element& window = list->element();
        const Vec2 middle = window.toScreen().reverse(element.screenArea().centre());
        // A middle inside the window leaves the list alone. Otherwise it goes to the window's
        // centre: with that at y 0 and the element at y -300, the offset grows by 300.
        if (!window.area().contains(middle))
            list->scrollTo(list->offset() + window.area().centre().y - middle.y);
        // The next list further out has to measure the element where this scroll has put it.
        engine::ui::layOutCanvases();
    }
}

} // namespace

GameDriver::GameDriver(DriverOptions options) : options_(options) {
    device_->size = options.size;
    device_->touchScreen = options.touch;
    restart();
}

void GameDriver::restart() {
    // `emplace` destroys the running application before it makes the next, with the same seed.
    application_.emplace(options_.seed, device_);
}

void GameDriver::openMenu() {
    Tessavon::Settings.LoadSettings();
    Tessavon::Settings.FirstStart = false;
    Tessavon::Base.help = false;
    Tessavon::Settings.SaveSettings();
    waitForScene("Menu");
}

void GameDriver::open(const std::string& scene) {
    engine::world().scenes.load(scene);
    runFrames(framesToTakeEffect);
}

void GameDriver::runFrames(int count) {
    for (int frame = 0; frame < count; ++frame)
        application_->runFrame(1 / options_.framesPerSecond);
}

void GameDriver::runSeconds(double seconds) {
    // Rounds up, so that a time above zero runs at least one frame: 0.01 seconds at 60 frames per
    // second is 0.6 and becomes 1.
    runFrames(static_cast<int>(std::ceil(seconds * options_.framesPerSecond)));
}

// A condition that already holds runs no frame. It gives up only when both the game time and the
// real grace, which counts from the call, are used up.
void GameDriver::runUntil(const std::function<bool()>& condition, double seconds) {
    const double end = engine::world().clock.realTime() + seconds;
    const auto realEnd = std::chrono::steady_clock::now() + graceForThreads;
    for (; !condition(); runFrames()) {
        if (engine::world().clock.realTime() < end) continue;
        if (std::chrono::steady_clock::now() > realEnd)
            throw std::runtime_error("Waited in vain in the scene " + scene());
        // Frames without a window can use up the game time in a moment. From here on they are
        // slowed to real time, to leave other threads room to finish.
        std::this_thread::sleep_for(std::chrono::duration<double>(1 / options_.framesPerSecond));
    }
}

void GameDriver::waitForScene(const std::string& name) {
    runUntil([&] { return scene() == name; });
}

Element* GameDriver::find(std::string_view path) {
    Element* found = nullptr;
    for (Object* root : engine::world().objects.roots()) {
        root->forEachInTree([&](const Object& object) {
            if (!found && object.active() && matches(object, path)) found = object.find<Element>();
        });
    }
    return found;
}

Element& GameDriver::element(std::string_view path) {
    if (Element* found = find(path)) return *found;
    throw std::runtime_error(std::string(path) + " is not shown in the scene " + scene());
}

std::string GameDriver::textOf(std::string_view path) {
    const engine::ui::Text* first = nullptr;
    element(path).object().forEachInTree([&](const Object& object) {
        if (!first && object.active()) first = object.find<engine::ui::Text>();
    });
    return first ? first->text : "";
}

void GameDriver::tap(std::string_view path) {
    const Element& target = element(path);
    // The area on the screen is only right after a layout, and the middle is read after the
    // scrolling that may move it.
    engine::ui::layOutCanvases();
    scrollIntoView(target);
    const Vec2 middle = target.screenArea().centre();
    const Element* hit = engine::ui::elementAt(middle);
    // The hit may be a part of the target, such as its label, or something that the target is a
    // part of.
    if (!hit || !(isWithin(&hit->object(), target.object()) || isWithin(&target.object(), hit->object())))
        throw std::runtime_error(std::string(path) + " cannot be reached" +
                                 (hit ? " under " + pathOf(hit->object()) : ""));
    tapScreen(middle);
}

void GameDriver::send(const platform::Event& event) {
    application_->handle(event);
    runFrames();
}

void GameDriver::point(Stroke stroke, Vec2 position) {
    // Both arrays follow the order of `Stroke`, whose value is the index.
    constexpr std::array byMouse{Kind::MouseDown, Kind::MouseMove, Kind::MouseUp};
    constexpr std::array byFinger{Kind::FingerDown, Kind::FingerMove, Kind::FingerUp};
    send({.kind = (options_.touch ? byFinger : byMouse).at(static_cast<int>(stroke)),
          .position = {position.x, position.y}});
}

void GameDriver::tapScreen(Vec2 point) {
    this->point(Stroke::Down, point);
    this->point(Stroke::Up, point);
    // `send` has already run one frame after the release.
    runFrames(framesToTakeEffect - 1);
}

void GameDriver::tapWorld(Vec2 point) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) throw std::runtime_error("There is no camera in the scene " + scene());
    tapScreen(camera->toScreen(point));
}

void GameDriver::drag(Vec2 from, Vec2 to) {
    point(Stroke::Down, from);
    // The last step lands on `to` itself, so the release makes no jump: from 0 to 80 the moves are
    // at 10, 20 and so on up to 80.
    for (int step = 1; step <= dragSteps; ++step)
        point(Stroke::Move, from + (to - from) * (static_cast<float>(step) / dragSteps));
    point(Stroke::Up, to);
    runFrames();
}

void GameDriver::hover(Vec2 point) {
    send({.kind = Kind::MouseMove, .position = {point.x, point.y}});
}

void GameDriver::turnWheel(float notches) {
    send({.kind = Kind::Wheel, .notches = notches});
}

void GameDriver::pressKey(platform::Key key, bool shift) {
    send({.kind = Kind::KeyDown, .key = key, .shift = shift});
    runFrames(framesToTakeEffect - 1);
}

void GameDriver::type(const std::string& text) {
    send({.kind = Kind::Text, .text = text});
}

void GameDriver::fillIn(std::string_view path, const std::string& text) {
    tap(path);
    pressKey(platform::Key::SelectAll);
    type(text);
}

void GameDriver::resize(platform::PixelSize size) {
    device_->size = size;
    runFrames();
}

void GameDriver::setBackground(bool inBackground) {
    send({.kind = inBackground ? Kind::Minimised : Kind::Restored});
}

// Runs no frame, so the picture shows what the last step left.
void GameDriver::screenshot(const platform::Path& file) {
    platform::writeFileOrThrow(file, platform::encodePng(renderScreen()));
}

} // namespace support
