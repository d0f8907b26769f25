#pragma once

#include "engine/signal.h"

#include <map>
#include <string>

namespace engine {

/// The state of one scene being loaded across frames.
struct SceneLoad {
    /// The progress at which the scene is ready and only its activation remains.
    static constexpr float ready = 0.9F;

    std::string name;
    float progress = 0;
    bool done = false;
    /// Cleared, it holds the load at `ready`.
    bool allowActivation = true;
};

/// The scenes of a world, of which one is loaded at a time. A scene is replaced at the start of a frame.
class Scenes {
public:
    /// Makes the scene's objects; they come alive when it returns.
    using Builder = std::function<void()>;
    /// Does a share of the slow work before a scene is built, and tells how much is done, from 0 to 1.
    using Preparation = std::function<float()>;

    /// Raised with the name of a scene whose objects have just come alive.
    Signal<const std::string&> loaded;

    void define(std::string name, Builder build, Preparation prepare = {});
    bool defined(const std::string& name) const { return scenes_.contains(name); }

    /// Empty before the first scene.
    const std::string& activeName() const { return activeName_; }
    /// Whether a load was asked for and has not happened yet.
    bool loading() const { return pending_ != nullptr; }
    /// The load under way, if any.
    const std::shared_ptr<SceneLoad>& pendingLoad() const { return pending_; }

    /// Loads the scene for the next frame, in place of any load under way. Throws `std::out_of_range`
    /// for a name that is not defined.
    void load(const std::string& name);
    /// As `load`, but runs the scene's preparation once a frame first.
    std::shared_ptr<SceneLoad> loadAsync(const std::string& name);

    /// Takes the load under way one frame further.
    void advance();

private:
    struct Scene {
        Builder build;
        Preparation prepare;
    };

    void activate(SceneLoad& load);

    std::map<std::string, Scene> scenes_;
    std::string activeName_;
    std::shared_ptr<SceneLoad> pending_;
};

} // namespace engine
