/*
 * Decides whether an unclaimed field deserves a hunter. `weigh()` adds up the herd that the field
 * and its neighbours let the seat expect, turns it into a promise in points, and holds that
 * against what the seat asks at this stage of the game. A field that passes gets a
 * `comptestscore`; one that fails may cost points if rivals next door could take it. Inside a
 * stone circle nearly every test is milder.
 */
#include "bots/advice/field_hunter.h"

namespace Tessavon {
namespace {

constexpr float littleTrapNow = 1.2F;

// How much of their points the animals and traps of a field promise.
constexpr float bigGameShare = 0.75F;
constexpr float deerShare = 0.5F;
constexpr float trapShare = 0.5F;

// What a field must promise.
constexpr float askedAtFirst = 8; ///< Less one for each hunter in hand.
constexpr float askedAtLeast = 4.4F;
constexpr float askedInStoneCircle = 1;
constexpr float askedWithEdges = 2.5F; ///< Of the promise and the open edges together.
constexpr float askedWithEdgesInStoneCircle = 3.75F;
constexpr int lastCards = 15;

// What the hunter is then worth.
constexpr float promiseWeight = 1.6F;
constexpr float edgesPerPoint = 3;
constexpr float mostForEdges = 2.5F;

/// How much of a neighbour's herd the seat counts on.
constexpr float neighbourShare = 0.75F;

int deckSize(const Game& game) {
    return game.totalCard + game.totalBonusCard;
}

int dividedOrZero(int dividend, int divisor) {
    return divisor == 0 ? 0 : dividend / divisor;
}

/// What a neighbour's herd must be worth: less with many players, more with many hunters in the fields.
float askedOfNeighbour() {
    constexpr float margin = 1.1F;
    constexpr float perFieldHunter = 0.25F;
    // Each hunter in the fields, and the one to be set, raises the price by a quarter: with one
    // there already, the factor is 2 * 0.25 + 1 = 1.5.
    const float crowding = static_cast<float>(ownFieldHunters() + 1) * perFieldHunter + 1;
    return static_cast<float>(seatCount - rivalCount()) * margin * crowding;
}

} // namespace

bool ripeForFieldHunter(const Game& game) {
    constexpr float allowedAtTheEnd = 4;
    // With 50 cards left, 4 - 50 / 25 = 2 hunters are the limit, so the seat may think of another
    // only if it has fewer than 2. With 100 or more left, it may not think of any.
    const float allowed = allowedAtTheEnd - static_cast<float>(cardsLeft()) / cardsPerFieldHunter;
    return deckSize(game) > 2 * (rivalCount() + 1) && allowed > static_cast<float>(ownFieldHunters());
}

void FieldHunter::weigh() {
    if (trial_.huntersInHand() < 1) return;
    // Counts for the trial even if no hunter is set in the end.
    score_ += littleTrapNow * survey_.littleTrapValue();

    const Areas nextDoor = neighbours();
    const Herd herd = expectedHerd(nextDoor);
    const float promise = promiseOf(herd);
    if (!worthHunter(promise, herd)) {
        if (anyLedByRivals(nextDoor)) score_ -= lossIfSnatched() / snatchDiscount;
    } else if (!trial_.sparesLastHunter() || worthLastHunter(promise)) {
        // A promise of 5 with 6 open edges gives 1.6 * 5 + 6 / 3 = 10. The edges add at most 2.5,
        // which 8 of them reach.
        field_.comptestscore =
            promiseWeight * promise + std::min(amount(field_.trigs) / edgesPerPoint, mostForEdges);
    }
}

float FieldHunter::patience() const {
    constexpr float cardsPerPoint = 15;
    return cardsPerPoint;
}

/// All hunters but one, released evenly over the game.
float FieldHunter::quota() const {
    const int most = Base.FreeGamerMax - 1;
    // Whole-number division makes the quota rise in steps. With 8 figures and a deck of 72, one
    // hunter is released for each 72 / 7 = 10 cards: none while 70 or more are left, 2 at 50 and 7
    // below 10. A deck smaller than `most` would make the inner quotient 0, and then the whole
    // quota is free at once.
    return static_cast<float>(most - dividedOrZero(cardsLeft(), dividedOrZero(deckSize(trial_.game), most)));
}

Areas FieldHunter::neighbours() const {
    if (!trial_.atLeast(Level::Skilled)) return {};
    // Does not depend on the edge: if it is false, no neighbour is looked at, whatever the edges
    // offer.
    const bool interested = inStoneCircle() || ripeForFieldHunter(trial_.game);
    return areasBeyond(field_, fieldsAcross, [&](const Trigger& edge) {
        // A field edge along a bank counts only if a river touches it from beyond.
        const bool strayBank =
            isBank(edge) && touchingKind(*edge.freeCell->trig[edge.side]) != AreaKind::River;
        return likelyToFill(trial_, field_, edge) && interested && !strayBank;
    });
}

Herd FieldHunter::expectedHerd(const Areas& neighbours) const {
    Herd expected = Herd::of(&field_);
    for (Colliders* neighbour : neighbours) {
        const Majority lead = neighbour->BusyCollider();
        // A narrow lead of the rivals has to be tested first, or it would fall to the branch
        // below, which gives up the herd.
        if (withinReach(*neighbour) || lead == Majority::Shared ||
            (lead == Majority::Nobody && inStoneCircle()))
            expectFrom(Herd::of(neighbour), expected);
        else if (lead == Majority::Others)
            expected = {}; // A rival who is well ahead would swallow the field.
    }
    return expected;
}

void FieldHunter::expectFrom(const Herd& neighbour, Herd& expected) const {
    // A bonfire next door keeps its tigers from doing harm, so they are not brought along.
    const float tigers = neighbour.bonfires == 0 ? neighbour.tigers : 0;
    if (inStoneCircle()) {
        expected += {neighbour.mammoths, neighbour.rhinoceroses, neighbour.deer, tigers};
        expected.bonfires = bonfireValue * neighbour.bonfires;
        return;
    }
    // Asks whether this field has a bonfire, so it must come before the bonfires are overwritten
    // below. With one, all the neighbour's deer count; without, only those that its own tigers
    // leave.
    const float deer = expected.bonfires > 0 ? neighbour.deer : neighbour.survivingDeer();
    // Only half of the neighbour's points is held against the price: 8 points pass if 4 or less is
    // asked.
    if ((neighbour.bigGamePoints() + deerPoints(deer)) / 2 < askedOfNeighbour()) return;
    expected += {.mammoths = neighbourShare * neighbour.mammoths,
                 .deer = neighbourShare * neighbour.deer,
                 .tigers = neighbourShare * tigers};
    expected.bonfires = neighbourShare * bonfireValue * neighbour.bonfires;
}

float FieldHunter::promiseOf(const Herd& herd) const {
    const float animals = bigGameShare * herd.bigGamePoints() + deerShare * deerPoints(herd.survivingDeer());
    const float traps = trapShare * (survey_.bigTrapValue() - survey_.littleTrapValue());
    // `campValue()` has a floor that rests on the cards left, so without this check a field with
    // no camp would be paid for one.
    const float camps = field_.Camp.empty() ? 0 : survey_.campValue();
    return survey_.stoneCircle + herd.bonfires + animals + traps + camps;
}

bool FieldHunter::worthHunter(float promise, const Herd& herd) const {
    const float heads = herd.mammoths + herd.rhinoceroses + deerShare * deerPoints(herd.survivingDeer());
    // Near the end, more than 2 heads are enough, and neither the price nor the quota is asked.
    if (Base.totalCard <= lastCards && heads > 2) return true;

    const auto drawn = static_cast<float>(trial_.game.totalCard - Base.totalCard);
    // With 1 hunter in hand and 30 cards drawn at a patience of 15, the seat asks 8 - 1 - 2 = 5.
    // The price then sinks no lower than 4.4, or 1 in a stone circle.
    const float askedByNow = askedAtFirst - static_cast<float>(trial_.huntersInHand()) - drawn / patience();
    const bool rich = promise >= std::max(askedByNow, inStoneCircle() ? askedInStoneCircle : askedAtLeast);
    const bool affordable = inStoneCircle() || static_cast<float>(ownFieldHunters()) < quota();
    const bool roomy =
        (inStoneCircle() ? askedWithEdgesInStoneCircle : askedWithEdges) - promise < amount(field_.trigs);
    return rich && affordable && heads > 1 && roomy;
}

/// The more rivals, the fewer turns are left to use the hunter in, and the less he must earn here.
bool FieldHunter::worthLastHunter(float promise) const {
    constexpr float askedInDuel = 16;
    // One rival gives 0.1 + 0.9 = 1, so the promise must exceed 16; five give 1.4, and about 11.4
    // is enough.
    const float crowd = static_cast<float>(rivalCount()) / 10 + 0.9F;
    return inStoneCircle() || promise > askedInDuel / crowd;
}

float FieldHunter::lossIfSnatched() const {
    Herd herd = Herd::of(&field_);
    // Of the deer, only those that the piece and the unclaimed fields it joins bring are feared
    // for; the big game counts for the whole field.
    herd.deer = survey_.fresh.deer;
    return bonfireValue * herd.bonfires + herd.bigGamePoints() + deerPoints(herd.survivingDeer()) -
           survey_.littleTrapValue() + survey_.bigTrapValue();
}

} // namespace Tessavon
