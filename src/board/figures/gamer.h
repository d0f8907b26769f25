#pragma once

#include "board/figures/pop.h"
#include "cards/area_kind.h"
#include "engine/signal.h"
#include "engine/sprite_renderer.h"
#include "state/pooled_piece.h"

namespace Tessavon {

/// An area takes one of the first three. A figure itself is a hunter wherever it stands, a hut, or an offer.
enum class FigureKind { Hunter = 0, FieldHunter = 1, Hut = 2, Offered = 20 };

constexpr FigureKind figureKindFor(AreaKind area) {
    if (area == AreaKind::Forest || area == AreaKind::River) return FigureKind::Hunter;
    return area == AreaKind::Field ? FigureKind::FieldHunter : FigureKind::Hut;
}

/// How many figures of that kind the seat to move has left.
int& supplyOf(FigureKind kind);

enum class FigureAnimation {
    Withdraw = 0,   ///< Shrinks away and returns to the pool.
    Win = 1,        ///< Pops, then hides.
    Lose = 2,       ///< Dims, then hides.
    PopAndFade = 3, ///< As `Win`, barely fading.
    ShowWinner = 4, ///< Fades in, on the finished board.
    ShowLoser = 5,
    FadeOut = 6,
    Abandon = 7, ///< Fades out of an area that was never completed.
    Mark = 8,    ///< Pops on a trap or a boat, then hides.
    Pick = 9,    ///< Grows while it is chosen to be taken back.
    Unpick = 10,
    TakeBack = 11, ///< Shrinks away and counts no more.
};

/// A figure from the pool: a hunter, a hut, the offer of one, or the marker on a trap or a boat. One that
/// has left the board is only hidden, and stays with its area so that the results can show it again.
class Gamer final : public Component, public PooledPiece {
public:
    /// These fill an object for the pool.
    static void buildHunter(Object& object);
    static void buildHut(Object& object);

    /// The offer of a figure for an area that takes `kind`. It grows from nothing.
    static Gamer& offer(FigureKind kind, int seat, Vec3 position);
    /// A seat's figure in such an area. The supply is the caller's to settle.
    static Gamer& place(FigureKind kind, int seat, Vec3 position);

    int gamerplay = 0; ///< The owner's seat.
    FigureKind gamer = FigureKind::Offered;
    bool closeAnimal = false; ///< It has been taken back.

    Vec3 position() const { return object().position(); }
    /// Whether it is on the board and not about to leave it.
    bool standing() const { return renderer_->enabled() && !size_.leaving(); }
    void hide() { setShown(false); }

    /// These give it the kind, picture and colour for an area that takes `kind`.
    void showChosen(FigureKind kind);
    void showOffered(FigureKind kind);

    /// Starts an animation.
    void DestroyGamer(FigureAnimation code);
    void Remuve() override;

private:
    static constexpr float fadeSpeed = 1.5F;

    static void build(Object& object, const char* tag, int layer);
    /// As it comes from the pool.
    void clear();

    void onEnable() override;
    void onDisable() override { updates_.reset(); }
    void setShown(bool shown);
    void setOpacity(float opacity) { renderer_->color.a = rim_->color.a = opacity; }
    void UpdateGamer();
    void AlphaSize();
    void fadeTo(float opacity, float speed);
    void fadeIn(float opacity, float scale);
    void fadeOut(float speed);

    Pop size_;
    float sizeA = 1; ///< The opacity that it fades to.
    float sizeAtime = fadeSpeed;
    Ref<engine::SpriteRenderer> renderer_;
    Ref<engine::SpriteRenderer> rim_; ///< Stays light, so that a dark figure is seen in a forest.
    engine::Subscription updates_;
};

} // namespace Tessavon
