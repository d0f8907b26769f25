/*
 * Works out which seats hold an area and plays the matching animations on its figures.
 * CalculationPlayers fills NomberPlayer and IncreasePoints from the figures not taken back, and
 * the other queries call it first and read those two. The result is cached behind calculation, so
 * code that changes the figures must clear that flag.
 */
#include "board/areas/colliders.h"
#include "state/base.h"

// Who holds an area, and how its figures are shown.

namespace Tessavon {
namespace {

/// More than all the hunters that a seat can have.
constexpr int stoneCircleWeight = 20;

} // namespace

bool Colliders::occupied() const {
    return std::ranges::any_of(gamer, [](const Ref<Gamer>& figure) { return !figure->closeAnimal; });
}

// A figure weighs 1, plus 20 for each stone circle that it touches: 21 in one circle, which
// outweighs three figures of weight 1 outside it.
int Colliders::weightOf(const Gamer& figure) const {
    const auto standsIn = [&](const Ref<Feature>& stones) {
        return stones->object().get<engine::CircleCollider>().touches(
            figure.object().get<engine::CircleCollider>());
    };
    return 1 + stoneCircleWeight * static_cast<int>(std::ranges::count_if(Stonehenge, standsIn));
}

void Colliders::CalculationPlayers() {
    if (std::exchange(calculation, true)) return;
    NomberPlayer = {};
    for (const Ref<Gamer>& figure : gamer)
        if (!figure->closeAnimal) NomberPlayer[figure->gamerplay] += weightOf(*figure);
    const int most = std::ranges::max(NomberPlayer);
    // Weights of 2, 2 and 1 make the first two seats joint leaders. Without the test for most > 0,
    // every seat would lead an empty area with weight 0.
    for (int seat = 0; seat < seatCount; ++seat)
        IncreasePoints[seat] = most > 0 && NomberPlayer[seat] == most;
}

Majority Colliders::BusyCollider() {
    CalculationPlayers();
    const auto leaders = std::ranges::count(IncreasePoints, true);
    if (leaders == 0) return Majority::Nobody;
    // Others also covers a seat that has figures here but is outweighed.
    if (!IncreasePoints[Base.gamerplay]) return Majority::Others;
    return leaders == 1 ? Majority::Own : Majority::Shared;
}

// With a top weight of 3 and 1 for the seat to move this gives 2; it is 0 when that seat leads or
// the area is empty.
int Colliders::CheckMaxGamer() {
    CalculationPlayers();
    return std::ranges::max(NomberPlayer) - NomberPlayer[Base.gamerplay];
}

bool Colliders::CheckGamer(int gamernomber) {
    if (!clossed) return false;
    CalculationPlayers();
    return IncreasePoints[gamernomber];
}

// CheckGamer is false until the area has been scored for good, so before that even a leading
// seat's figures get the ShowLoser animation.
void Colliders::OpenGamer(int gamernomber) {
    const auto animation = CheckGamer(gamernomber) ? FigureAnimation::ShowWinner : FigureAnimation::ShowLoser;
    for (const Ref<Gamer>& figure : gamer)
        if (figure->gamerplay == gamernomber) figure->DestroyGamer(animation);
}

void Colliders::ClossedGamer() {
    for (const Ref<Gamer>& figure : gamer)
        figure->DestroyGamer(FigureAnimation::FadeOut);
    for (const Ref<SpecialProperties>& scored : scoredTrapsAndBoats())
        scored->gamer->DestroyGamer(FigureAnimation::FadeOut);
}

void Colliders::DestroyGamer() {
    for (const Ref<Gamer>& figure : gamer)
        figure->DestroyGamer(FigureAnimation::Abandon);
}

List<Ref<SpecialProperties>> Colliders::scoredTrapsAndBoats() const {
    List<Ref<SpecialProperties>> scored;
    // Big traps are left out because Feature::create adds SpecialProperties to little traps and
    // boats only.
    for (const Features* features : {&Boat, &LittleTrap})
        for (const Ref<Feature>& feature : *features)
            if (auto& record = feature->object().get<SpecialProperties>(); record.gamer)
                scored.push_back(record);
    return scored;
}

} // namespace Tessavon
