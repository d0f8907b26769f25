#pragma once

#include <string>
#include <string_view>

namespace Tessavon {

/// One recorded move: a card laid or discarded.
struct SetCard {
    static constexpr int noFigure = -1;  ///< Of `gamerNomber`.
    static constexpr int discarded = -2; ///< Of `gamerNomber`: the card fitted nowhere.
    static constexpr int noBonus = -1;   ///< Of `typeBonus`.
    static constexpr int takeBack = 0;   ///< Of `typeBonus`: a figure was taken back after a Shaman card.
    static constexpr float discardPosition = 2000;

    std::string cardsName;
    int cardsNomber = 0; ///< The card's deck index.
    float positionX = 0;
    float positionY = 0;
    int rotationZ = 0;          ///< Quarter turns.
    int gamerNomber = noFigure; ///< The card's area piece on which a figure was set.
    int typeBonus = noBonus;
    float parX = 0; ///< Where the figure that was taken back stood.
    float parY = 0;

    bool isDiscard() const { return gamerNomber == discarded; }
    bool operator==(const SetCard&) const = default;

    static constexpr std::string_view className = "SetCard";
    static void members(auto& self, auto&& visit) {
        visit("cardsName", self.cardsName);
        visit("cardsNomber", self.cardsNomber);
        visit("positionX", self.positionX);
        visit("positionY", self.positionY);
        visit("rotationZ", self.rotationZ);
        visit("gamerNomber", self.gamerNomber);
        visit("typeBonus", self.typeBonus);
        visit("parX", self.parX);
        visit("parY", self.parY);
    }
};

} // namespace Tessavon
