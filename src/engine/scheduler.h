#pragma once

#include "engine/routine.h"

#include <vector>

namespace engine {

class Component;

/// Runs the hooks and routines of a world's components, each in the order they came alive.
class Scheduler {
public:
    /// Takes in a component that is coming alive.
    void enlist(Component& component);
    /// Notes that a component was enabled and has not had its first frame.
    void awaitFirstFrame(Component& component);

    RoutineHandle start(const Component& owner, Routine routine);
    void stopRoutinesOf(const Component& owner);

    void runFirstFrames();
    void runFixedStep();
    void runFrame();
    void runRoutines();
    void tellBackground(bool inBackground);
    void tellQuit();

    /// Lets go of destroyed components before their memory is freed.
    void forgetDestroyed();

private:
    struct Running {
        const Component* owner;
        Routine routine;
        bool stopped = false;

        void advance();
    };

    template <void (Component::*hook)(), bool Component::*wanted>
    static void runHook(std::vector<Component*>& components);

    std::vector<Component*> all_;
    std::vector<Component*> awaitingFirstFrame_;
    std::vector<Component*> framed_;
    std::vector<Component*> stepped_;
    std::vector<std::shared_ptr<Running>> routines_;
};

} // namespace engine
