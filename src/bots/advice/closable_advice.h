#pragma once

#include "bots/advice/area_advice.h"

namespace Tessavon {

/// What forests and rivers have in common: they pay only when completed, and then free their hunters.
class ClosableAdvice : public AreaAdvice {
public:
    using AreaAdvice::AreaAdvice;

protected:
    /// How the chances stand of completing the area.
    struct Prospects {
        int fittingCards; ///< For each open edge; 0 for those who do not count cards.
        bool good;        ///< It is complete, or likely to become so.

        /// Breaks ties in favour of the shape that more cards complete.
        float bonus() const { return static_cast<float>(fittingCards) / 100; }
    };

    /// A neighbour is worth creeping up on when that gains at least this much.
    static constexpr float worthCreepingUp = 3;
    /// A place worth more than this may take even the last hunter.
    static constexpr float richPlace = 6;

    Prospects prospects() const;
    float pieces() const { return static_cast<float>(area_.CheckPol()); }
    bool complete() const { return openEdges() == 0; }
    /// The areas that a later card could join to this one, for those who see them.
    Areas neighbours(AreasAcross across) const;
    /// Whether a hunter here would win a share of the neighbour, or all of it, once they are joined.
    static bool canCreepUpOn(Colliders& neighbour);

    /// Whether a place of that value is worth a hunter. The more hunters are out beyond `outFreely`, the
    /// more it must offer.
    bool worthHunter(float value, int outFreely, bool worthLastHunter) const;
    /// Without a hunter on it, the area is a present for a rival next door.
    void fearSnatching(const Areas& neighbours, float value);
};

} // namespace Tessavon
