#pragma once

#include "engine/world.h"
#include "utilities/tween/set_value.h"

// How every tween factory runs its steps. A `Property` knows how to move one thing toward a `T`:
//
//     auto read() const;
//     float distance(const T& target) const;
//     void write(const auto& start, const T& target, float fraction) const;
namespace Utilities::tween {

template <class Property, class T>
engine::Routine runStep(Property property, Step<T> step) {
    co_await engine::seconds(step->pauseStart);
    const float duration = step->typeParameter == TypeParameter::Speed
                               ? property.distance(step->setValue) / step->parameter
                               : step->parameter;
    const auto start = property.read();
    for (float remaining = duration; remaining >= 0;) {
        remaining -= engine::frameTime();
        property.write(start, step->setValue, remaining > 0 ? std::max(1 - remaining / duration, 0.0F) : 1);
        co_await engine::nextFrame();
    }
    // A callback may replace the step's event, so the one being raised is held here.
    if (const std::shared_ptr<EndEvent> end = step->actionEnd) end->emit();
}

template <class Property, class T>
engine::Routine run(Property property, Sequence<T> sequence) {
    for (std::size_t i = 0; i < sequence.parameters->size(); ++i)
        co_await runStep(property, (*sequence.parameters)[i]);
    if (sequence.action) sequence.action();
}

} // namespace Utilities::tween
