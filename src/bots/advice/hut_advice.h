#pragma once

#include "bots/advice/area_advice.h"

namespace Tessavon {

/// Stock your own waters and keep them open, dam your rivals', and build only where much can still flow in.
class HutAdvice final : public AreaAdvice {
public:
    using AreaAdvice::AreaAdvice;

    void weigh() override;

private:
    void whenOthersLead() override;
    void whenLeadIsShared() override;
    void whenLeadingAlone() override;
    void whenUnclaimed() override;
    float joinValue(const Colliders& joined, int ranks) const override;
    Areas laterJoins() const override { return CheckPickEndPackRiver(trial_, area_); }
    float swingValue(Swing swing) const override;

    bool hasOwnFeatures() const { return !area_.AnimalsCollider.empty(); }
    bool isBareSpring() const { return !hasOwnFeatures() && endsOnCard(); }
    float pointsAdded() const;
    float bridgeValue() const;
    float outletValue() const;

    float roomToGrow() const;
    float creepUpValue(Colliders& neighbour) const;
    void weighLastOutlet(Colliders& neighbour);
    bool worthHut(float value) const;
};

} // namespace Tessavon
