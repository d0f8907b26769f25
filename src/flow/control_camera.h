#pragma once

#include "engine/input.h"
#include "engine/ui/canvas.h"
#include "engine/vocabulary.h"

#include <optional>

namespace Tessavon {

/// How far an interface reaches in from each edge of the screen, in the units of its canvas.
struct ScreenCover {
    float left = 0, right = 0, top = 0, bottom = 0;
};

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

    /// Keeps the board clear of the interface on `canvas`, which covers `cover` of the screen: the zoom-out
    /// limit and the framing of a scored area count only the rest of the screen.
    void keepClearOf(engine::ui::Canvas& canvas, ScreenCover cover);
    /// Also keeps the board clear of `element` while it is shown, which lies over the top or the bottom of
    /// the board between the sides.
    void alsoClearOf(engine::ui::Element& element);
    /// The part of the screen, in pixels, on which the board is not covered.
    engine::Rect clearView() const;
    /// Glides just far enough for a card on `cell` to lie in the clear view with all its figure spots.
    void bringIntoView(Vec2 cell);

    static float RoundToCeiling(float value, float fraction);
    static float RoundToFloor(float value, float fraction);

private:
    using Touches = std::vector<engine::Touch>;

    void onFirstFrame() override;
    void onFrame() override;

    static Vec2 position();
    static void moveTo(Vec2 target);
    /// Returns how far it moved the camera.
    Vec2 zoomTo(float size) const;
    /// The size at which a box in the middle of the screen is seen whole and clear, with a margin around it.
    float sizeToShow(Vec2 box) const;
    /// Glides there in `seconds`, and that becomes the player's own view.
    void settleAt(Vec2 target, float size, float seconds);
    void startGlide(Vec2 target, float size);
    void aimAt(Vec2 target, float size);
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

    Ref<engine::ui::Canvas> interface_;
    ScreenCover cover_;
    std::vector<Ref<engine::ui::Element>> passing_;

    // The player's own view, to which a glide returns.
    Vec2 TransfPosLast;
    float orthographicSizeLast = 0;

    // Where the glide goes, and how far that is in x, in y and in size.
    Vec2 PosCamNew;
    float orthographicSizeNew = 0;
    float deltaX = 0, deltaY = 0, deltaZ = 0;

    // The gesture.
    Vec2 StartXY;                   ///< The point of the board that the pointer holds.
    std::optional<Vec2> pressedAt_; ///< The pixel, while the mouse drags the board.
    float orthographicSize = 0;     ///< When the pinch began.
    Array<Vec2, 2> StartXYScale;    ///< The two fingers then, in cells from the centre of the screen.
};

/// The camera of the running game. Throws `std::logic_error` when there is none.
ControlCamera& boardCamera();

} // namespace Tessavon
