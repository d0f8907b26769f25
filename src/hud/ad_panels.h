#pragma once

#include "engine/ui/control.h"
#include "flow/collaborators.h"

namespace Tessavon {

/// Makes room for a native ad above the seat panels once one has arrived. Its object also carries the
/// `NativeAdsGoogle` that fills the strip.
class OpenNativePlayer final : public Component, public SeatAdStrip {
public:
    Ref<engine::ui::Element> NativePlayerObj; ///< The strip.
    Ref<engine::ui::Element> Players;         ///< The seat panels.
    Ref<engine::ui::Group> NativeAd;          ///< The ad, within the strip.
    Array<Ref<Object>, 2> Pause;              ///< The ad can be tapped only while one of these shows.

    void SettingNativePlayer() override;
    /// One frame of moving an element's position to a target.
    static void UpdatePosition(engine::ui::Element& element, Vec2 target, float speed);

private:
    static constexpr float outOfSight = 220;

    void onFrame() override;
    void aim(float stripY, float playersY, float adScale);

    float posNative = outOfSight;
    float posPlayer = 0;
};

/// Offers the look at the finished board: freely once it is unlocked, and until then for a rewarded ad.
class LoadRewerded final : public Component {
public:
    /// `AdOffer` holds `AdButton`, or is that button itself.
    enum Control { FreeButton, AdOffer, AdButton, ControlCount };
    /// Whether an ad is loaded.
    enum Mark { Waiting, Ready, MarkCount };

    Array<Ref<Object>, ControlCount> But;
    Array<Ref<Object>, MarkCount> Imag;

private:
    void onFrame() override;
};

} // namespace Tessavon
