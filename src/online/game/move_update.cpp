/*
 * Turns a move update into a flat list of network values and back. Writing and reading both go
 * through withFields, so their order cannot drift apart, and read hands out an update only after
 * its types, indexes and card name have passed.
 */
#include "online/game/move_update.h"

#include <algorithm>
#include <cctype>

namespace Tessavon {
namespace {

/// More than the largest deck has cards.
constexpr int maxMoves = 500;
constexpr std::size_t maxCardNameLength = 16;

/// Hands the twelve values to `use` in the order in which they travel.
auto withFields(auto& update, auto use) {
    // Deduced as const when writing and as mutable when reading, where the fields are filled in
    // place.
    auto& move = update.setCard;
    return use(update.nickName, update.countCard, update.nomberCard, move.cardsName, move.cardsNomber,
               move.positionX, move.positionY, move.rotationZ, move.gamerNomber, move.typeBonus, move.parX,
               move.parY);
}

// With a last index of 9, record 4 passes and record 10 does not; a last index of -1 needs -1 for
// both.
bool indexesInRange(const MoveUpdate& update) {
    if (update.countCard == MoveUpdate::noRecord) return update.nomberCard == MoveUpdate::noRecord;
    return update.nomberCard >= 0 && update.nomberCard <= update.countCard && update.countCard < maxMoves;
}

bool mayNameCard(const std::string& name) {
    return name.size() <= maxCardNameLength &&
           std::ranges::all_of(name, [](unsigned char letter) { return std::isalnum(letter) != 0; });
}

} // namespace

net::Values MoveUpdate::values() const {
    return withFields(*this, [](const auto&... fields) { return net::Values{fields...}; });
}

std::optional<MoveUpdate> MoveUpdate::read(const net::Values& values) {
    MoveUpdate update;
    const bool typed = withFields(update, [&](auto&... fields) { return net::readAll(values, fields...); });
    if (!typed || !indexesInRange(update) || !mayNameCard(update.setCard.cardsName)) return std::nullopt;
    return update;
}

} // namespace Tessavon
