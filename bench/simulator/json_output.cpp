/*
 * Turns the card sets and finished game records into JSON text. Small converters each build one
 * part of the tree from const data, and the two public functions join these parts and dump them on
 * a single line. The ordered JSON type keeps the members in the order in which they are written
 * here. No state is kept between calls.
 */
#include "simulator/json_output.h"

#include "cards/card_sets.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace sim {
namespace {

using namespace Tessavon;
using Json = nlohmann::ordered_json;

/// Six decimals are exact enough for places and times, and read better than all that a float has.
double rounded(double value) {
    // Scales to millionths, rounds and scales back: 0.12345678 becomes 123456.78, then 123457,
    // then 0.123457.
    return std::round(value * 1e6) / 1e6;
}

// The call goes through `std::invoke`, so `convert` may be a function or a pointer to a member,
// such as `&SeatResult::score` in `asJson`. Empty `items` give `[]` and not null, because the
// result starts out as an array.
template <class Items, class Convert>
Json arrayOf(const Items& items, Convert convert) {
    Json array = Json::array();
    for (const auto& item : items)
        array.push_back(std::invoke(convert, item));
    return array;
}

Json pointOrNull(std::optional<Vec2> point) {
    // A default `Json` is null, so a missing point still leaves its member in the object.
    return point ? Json::array({rounded(point->x), rounded(point->y)}) : Json();
}

Json pieceJson(const PieceTemplate& piece) {
    return {{"kind", static_cast<int>(piece.kind)},
            {"reaches", arrayOf(piece.reaches, reachName)},
            {"spot", pointOrNull(piece.spot)}};
}

Json featureJson(const CardTemplate& card, int index) {
    Json pieces = Json::array();
    // Lists the pieces that refer to this feature, by their place in `card.pieces`, which is also
    // their place in the "pieces" array of `cardJson`. A feature named by pieces 0 and 2 gives
    // `[0, 2]`; a piece that names it twice is still listed once.
    for (std::size_t piece = 0; piece < card.pieces.size(); ++piece)
        if (std::ranges::count(card.pieces[piece].features, index) > 0) pieces.push_back(piece);
    const FeatureTemplate& feature = card.features[index];
    return {{"tag", tagText(feature.tag)}, {"at", pointOrNull(feature.position)}, {"pieces", pieces}};
}

Json cardJson(const CardTemplate& card) {
    Json features = Json::array();
    for (int index = 0; index < std::ssize(card.features); ++index)
        features.push_back(featureJson(card, index));
    return {{"id", card.id},
            {"set", setName(card.set)},
            {"role", roleName(card.role)},
            {"pieces", arrayOf(card.pieces, pieceJson)},
            {"features", features}};
}

Json moveJson(const Move& move) {
    return {{"card", move.card->id},
            {"seat", move.seat},
            {"x", move.x},
            {"y", move.y},
            {"rotation", move.rotation},
            {"figure", move.figure},
            {"takenBack", pointOrNull(move.takenBack)}};
}

} // namespace

std::string cardsAsJson() {
    Json cards = Json::array();
    for (const CardSetId set : allCardSets())
        for (const CardTemplate* card : cardSet(set).all())
            cards.push_back(cardJson(*card));
    return cards.dump();
}

std::string asJson(const GameRecord& record) {
    // Both this and `moveJson` follow `move.card`, which is null by default, so a recorded move
    // needs its card by now; `record.start` must be set too.
    const auto isBonus = [](const Move& move) { return move.card->role == CardRole::Bonus; };
    const Json game{{"seed", record.setup.seed},
                    {"mode", record.setup.mode},
                    {"levels", record.setup.levels},
                    {"additions", record.setup.additions},
                    {"options", record.setup.options},
                    {"start", record.start->id},
                    {"moves", arrayOf(record.moves, moveJson)},
                    {"scores", arrayOf(record.seats, &SeatResult::score)},
                    {"partScores", arrayOf(record.seats, &SeatResult::partScores)},
                    {"hunters", arrayOf(record.seats, &SeatResult::hunters)},
                    {"huts", arrayOf(record.seats, &SeatResult::huts)},
                    {"misfits", record.misfits},
                    {"interrupt", record.setup.interrupt},
                    {"resumed", record.resumed},
                    {"continued", record.continued},
                    {"bonusCards", std::ranges::count_if(record.moves, isBonus)},
                    {"faults", record.faults},
                    {"turnSeconds", arrayOf(record.turnSeconds, rounded)},
                    {"longestSearchFrame", rounded(record.longestSearchFrame)},
                    {"cpuSeconds", rounded(record.cpuSeconds)}};
    // An indent of -1 keeps all on one line. Bytes that are not valid UTF-8, say in a fault's
    // text, are replaced; the default handler would throw and lose the whole record.
    return game.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace sim
