#pragma once

#include "engine/ref.h"
#include "engine/routine.h"

namespace engine {

class Object;

/// Behaviour or data attached to an object with `Object::add`. It is *running* while it is enabled and
/// its object is active. An exception from a hook is logged and ends only that call.
class Component : public Tracked {
public:
    /// The object that carries this component; not yet known in the constructor.
    Object& object() const { return *object_; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool running() const { return running_; }

    /// Takes the component off its object. Its handles are absent at once; its memory lasts the frame.
    void destroy();

    /// Runs a routine up to its first wait, and on from there in later frames, until the object is
    /// deactivated or the component destroyed. Throws `std::logic_error` when the object is inactive.
    RoutineHandle start(Routine routine);
    void stopRoutines();

protected:
    Component() = default;

private:
    friend class Object;
    friend class Objects;
    friend class Scheduler;

    /// Once, when the object is first active (enabled or not). A scene or a template is whole by then.
    virtual void onCreate() {}
    /// Whenever it begins or ceases to run, at once.
    virtual void onEnable() {}
    virtual void onDisable() {}
    /// Once, before its first frame, fixed step or contact.
    virtual void onFirstFrame() {}
    virtual void onFrame() { wantsFrames_ = false; }
    /// On every fixed step, before that step's contacts.
    virtual void onFixedStep() { wantsSteps_ = false; }
    /// When the app leaves for the background (true) and when it returns (false).
    virtual void onBackground(bool /*inBackground*/) {}
    virtual void onQuit() {}
    /// When it is destroyed, if `onCreate` ran. Its handles still work.
    virtual void onDestroy() {}

    /// Runs the hooks that a change of the enabled or active state calls for.
    void catchUp();
    void windDown();

    Object* object_ = nullptr;
    const void* type_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool running_ = false;
    bool started_ = false;
    bool dying_ = false;
    bool hasRoutines_ = false;
    bool wantsFrames_ = true;
    bool wantsSteps_ = true;
};

} // namespace engine
