/*
 * Builds routines that fade the colour, or the alpha alone, of a graphic or a sprite. Each factory
 * wraps its target in a `Tint` and hands it to `tween::run`, which reads the start once per step
 * and then writes a blend of it each frame.
 */
#include "utilities/tween/animation_color.h"

#include "utilities/tween/tween_run.h"

#include <cmath>

namespace Utilities::AnimationColor {

using engine::Color;
using engine::Routine;
using engine::SpriteRenderer;
using engine::ui::Graphic;

namespace {

/// Moves toward a whole colour or toward an alpha alone.
template <class Owner>
struct Tint {
    engine::Ref<Owner> owner;

    Color read() const { return owner->color; }
    float distance(Color target) const { return DeltaColor(read(), target); }
    // Only alpha differs between the two colours compared, so going from 0.2 to 1 is a distance of
    // 0.8.
    float distance(float alpha) const { return distance(read().withAlpha(alpha)); }

    void write(Color start, Color target, float fraction) const {
        const auto channel = [&](float Color::*part) {
            return std::lerp(start.*part, target.*part, fraction);
        };
        // All four channels are written, so a colour set elsewhere during a step is overwritten,
        // even by an alpha tween.
        owner->color = {channel(&Color::r), channel(&Color::g), channel(&Color::b), channel(&Color::a)};
    }
    void write(Color start, float alpha, float fraction) const {
        write(start, start.withAlpha(alpha), fraction);
    }
};

} // namespace

float DeltaColor(Color colorStart, Color colorFinish) {
    const auto gap = [&](float Color::*part) { return std::abs(colorStart.*part - colorFinish.*part); };
    // From (1, 0, 0, 1) to (0.5, 0.2, 0, 1) the gaps are 0.5, 0.2, 0 and 0, giving 0.5; at speed 2
    // that step lasts 0.25 seconds.
    return std::max({gap(&Color::r), gap(&Color::g), gap(&Color::b), gap(&Color::a)});
}

Routine SetColor(Graphic& target, Sequence<Color> sequence) {
    return tween::run(Tint<Graphic>{target}, std::move(sequence));
}

Routine SetColor(SpriteRenderer& target, Sequence<Color> sequence) {
    return tween::run(Tint<SpriteRenderer>{target}, std::move(sequence));
}

Routine SetAlpha(Graphic& target, Sequence<float> sequence) {
    return tween::run(Tint<Graphic>{target}, std::move(sequence));
}

Routine SetAlpha(SpriteRenderer& target, Sequence<float> sequence) {
    return tween::run(Tint<SpriteRenderer>{target}, std::move(sequence));
}

} // namespace Utilities::AnimationColor
