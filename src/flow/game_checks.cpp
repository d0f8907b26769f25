#include "flow/game.h"

#include <cmath>
#include <map>

// The board checks itself at the start of every turn. A sound game never needs one of these repairs.

namespace Tessavon {
namespace {

/// Fixed steps for the contacts of a replaced cell to settle.
constexpr int stepsAfterRepair = 5;

/// What lies on each position of the board.
template <class T>
class ByPosition {
public:
    T* at(Vec3 position) const {
        const auto found = items_.find(keyOf(position));
        return found == items_.end() ? nullptr : found->second;
    }
    void put(T& item) { items_[keyOf(item.position())] = &item; }

private:
    static std::pair<long, long> keyOf(Vec3 position) {
        return {std::lround(position.x), std::lround(position.y)};
    }

    std::map<std::pair<long, long>, T*> items_;
};

class FreeCellCheck {
public:
    explicit FreeCellCheck(const Game& game) : game_(game) {
        for (const Ref<Card>& card : game.SellectCard)
            cards_.put(*card);
    }

    void run() {
        for (const Ref<FreeCell>& cell : FreeCell::all())
            keepUnlessSpare(*cell);
        for (const Ref<Card>& card : game_.SellectCard)
            for (int side = 0; side < sideCount; ++side)
                checkBeside(*card, side);
        for (const Ref<FreeCell>& cell : FreeCell::all())
            showNeededMarkers(*cell);
    }

private:
    void keepUnlessSpare(FreeCell& cell) {
        const bool underCard = cards_.at(cell.position()) != nullptr;
        if (!underCard && !cells_.at(cell.position())) return cells_.put(cell);
        Game::ErrorText(cell.object().name() + (underCard ? " on Card " : " 2 copies"));
        if (underCard) Base.io = 0;
        cell.Remuve();
    }

    bool hasCard(Vec3 position) const {
        return cards_.at(position) ||
               (game_.Newcard && engine::samePosition(game_.Newcard->position(), position));
    }

    void checkBeside(const Card& card, int side) {
        const Vec3 place = card.position() + sideOffset(side);
        if (hasCard(place)) return;
        FreeCell* cell = cells_.at(place);
        if (!cell) {
            Game::ErrorText("No FreeCell " + positionText(place));
            addCell(place);
        } else if (Trigger& marker = *cell->trig[oppositeSide(side)]; marker.trig == AreaKind::None) {
            mendMarker(*cell, marker);
        }
    }

    void mendMarker(FreeCell& cell, Trigger& marker) {
        const std::string name = cell.object().name();
        Game::ErrorText(name + " trig==0!");
        const auto accepts = [&](const Ref<Card>& card) { return card->CheckFreeCell(marker); };
        if (std::ranges::any_of(game_.SellectCard, accepts)) return Game::ErrorText(name + "/ trig==0 fixed");

        addCell(cell.position());
        cell.Remuve();
        Game::ErrorText(name + "/ trig==0 not fixed");
        Base.io = -stepsAfterRepair;
    }

    // The paths beside the new cell may have been hidden, and its markers must hold for this very turn.
    void addCell(Vec3 place) {
        for (const Ref<Card>& card : game_.SellectCard)
            for (const Ref<Colliders>& area : card->areas())
                area->ResetPolygon();
        FreeCell& cell = FreeCell::take(place);
        cell.FalseCreate();
        cells_.put(cell);
        for (int side = 0; side < sideCount; ++side)
            if (const Card* neighbour = cards_.at(place + sideOffset(side)))
                cell.trig[side]->trig = neighbour->sides()[oppositeSide(side)];
    }

    // No card can come to a side that has neither a card nor a free cell, so its marker can rest.
    void showNeededMarkers(FreeCell& cell) const {
        for (int side = 0; side < sideCount; ++side) {
            const Vec3 place = cell.position() + sideOffset(side);
            cell.trig[side]->object().setActive(hasCard(place) || cells_.at(place));
        }
    }

    const Game& game_;
    ByPosition<Card> cards_;
    ByPosition<FreeCell> cells_;
};

} // namespace

void Game::CheckActiv(std::string_view caller) {
    for (const Ref<Card>& placed : SellectCard) {
        for (const Ref<Colliders>& piece : placed->ConstantCollider) {
            if (!piece || piece->object().active()) continue;
            piece->object().setActive(true);
            ErrorText("No activ " + positionText(placed->position()) + " / " + piece->object().name() +
                      " / " + std::string(caller));
        }
    }
}

void Game::CheckFreeCell() {
    FreeCellCheck(*this).run();
}

} // namespace Tessavon
