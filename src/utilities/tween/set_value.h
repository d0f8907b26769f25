#pragma once

#include "engine/signal.h"

#include <functional>
#include <memory>
#include <vector>

namespace Utilities {

/// How a step's `parameter` is read.
enum class TypeParameter {
    Time = 0,  ///< Seconds of game time.
    Speed = 1, ///< Units of the value in a second; must be positive.
};

/// A callback that may be absent.
using Action = std::function<void()>;
using EndEvent = engine::Signal<>;

/// One timed change of a property toward `setValue`. It holds no state of a run, so any number of routines
/// may share it; they read each field when they need it.
template <class T>
struct SetValue {
    SetValue(T value, float amount, Action atEnd = {})
        : SetValue(value, amount, TypeParameter::Time, std::move(atEnd)) {}
    SetValue(T value, float amount, TypeParameter type, Action atEnd = {})
        : SetValue(value, amount, type, 0, std::move(atEnd)) {}
    SetValue(T value, float amount, float pause, Action atEnd)
        : SetValue(value, amount, TypeParameter::Time, pause, std::move(atEnd)) {}
    SetValue(T value, float amount, TypeParameter type, float pause, Action atEnd = {})
        : SetValue(value, amount, type, pause, std::vector{std::move(atEnd)}) {}
    SetValue(T value, float amount, TypeParameter type, float pause, const std::vector<Action>& atEnd)
        : SetValue(value, amount, type, pause, std::shared_ptr<EndEvent>()) {
        for (const Action& action : atEnd)
            AddAction(action);
    }
    /// Shares `atEnd` with the caller.
    SetValue(T value, float amount, TypeParameter type, float pause, std::shared_ptr<EndEvent> atEnd)
        : setValue(value), parameter(amount), typeParameter(type), pauseStart(pause),
          actionEnd(std::move(atEnd)) {}

    /// Adds a callback for the end of the step, unless it is absent.
    void AddAction(Action action) {
        if (!action) return;
        if (!actionEnd) actionEnd = std::make_shared<EndEvent>();
        actionEnd->add(std::move(action));
    }

    /// A new step that shares the end event of `source`, if that has one.
    static std::shared_ptr<SetValue> Clone(const SetValue& source) {
        return std::make_shared<SetValue>(source);
    }

    T setValue;
    float parameter;
    TypeParameter typeParameter;
    /// Seconds of game time before the change begins. Even 0 waits for the next frame.
    float pauseStart;
    /// Raised one frame after the target was written, and never for a run that was stopped. May be null.
    std::shared_ptr<EndEvent> actionEnd;
};

template <class T>
using Step = std::shared_ptr<SetValue<T>>;
/// Shared as well: an entry that is replaced before its turn is the one that runs.
template <class T>
using Steps = std::shared_ptr<std::vector<Step<T>>>;

/// Takes the arguments of any constructor of `SetValue`.
template <class T, class... Rest>
Step<T> makeStep(T setValue, Rest&&... rest) {
    return std::make_shared<SetValue<T>>(setValue, std::forward<Rest>(rest)...);
}

template <class T>
Steps<T> makeSteps(std::initializer_list<Step<T>> steps) {
    return std::make_shared<std::vector<Step<T>>>(steps);
}

/// What a tween factory is to run: one step, or `{steps, callback}`. No step may be null.
template <class T>
struct Sequence {
    Sequence(Step<T> parameter) : parameters(makeSteps<T>({std::move(parameter)})) {}
    Sequence(Steps<T> steps, Action atEnd = {}) : parameters(std::move(steps)), action(std::move(atEnd)) {}

    Steps<T> parameters;
    /// Runs after the end callbacks of the last step.
    Action action;
};

} // namespace Utilities
