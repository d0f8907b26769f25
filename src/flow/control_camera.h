#pragma once

#include "engine/input.h"
#include "engine/vocabulary.h"

#include <optional>

namespace Tessavon {

/// Sits on the main camera. It lets the player pan and zoom around the placed cards, tells the board of
/// that in `Base.EditCamera`, and glides to each area that is scored and back.
class ControlCamera final : public Component {
public:
    static constexpr float firstSize = 2; ///< Of the camera, when a game begins.

    bool Anim = false; ///< It is gliding, or rests on an area being scored.

    /// Glides to a view of that box.
    void LookClossed(float Xmax, float Ymax, float Xmin, float Ymin);
    /// Turns a running glide back to the player's own view.
    void ResetLookClossed();
    /// Glides to the view that shows the tutorial's present move clear of its windows, unless it is gliding.
    void showTutorialView();

    static float RoundToCeiling(float value, float fraction);
    static float RoundToFloor(float value, float fraction);

private:
    /// Where the camera is in x and y, and its size in z.
    using View = Vec3;
    using Touches = std::vector<engine::Touch>;

    void onFirstFrame() override;
    void onFrame() override;

    static View view();
    static void moveTo(Vec2 position);
    static void zoomTo(float size);
    /// The size at which a box is seen whole, with a margin around it.
    static float sizeToShow(Vec2 box);
    void glide();
    void rememberView();

    // control_camera_gestures.cpp
    void readGestures();
    void followMouse();
    void followFingers(const Touches& fingers);
    void startPinch(const Touches& fingers);
    void pinch(const Touches& fingers);
    void drag(Vec2 pixel);
    static void pullBack();

    View viewLast_;                 ///< The player's own, to which a glide returns.
    View viewNew_;                  ///< Where the glide goes.
    View delta_;                    ///< How far it has to go.
    Vec2 StartXY;                   ///< The point of the board that the pointer holds.
    std::optional<Vec2> pressedAt_; ///< The pixel, while the mouse drags the board.
    float orthographicSize = 0;     ///< When the pinch began.
    float pinchSpan_ = 0;           ///< Pixels between the fingers then.
};

/// The camera of the running game. Throws `std::logic_error` when there is none.
ControlCamera& boardCamera();

} // namespace Tessavon
