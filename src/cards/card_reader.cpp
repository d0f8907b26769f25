/*
 * Parses one line of a card file into a meaning. Bars divide the line into a head, with role and
 * id, and one part for each piece; a colon divides a piece into kind and reaches before it and
 * features after it. Each word is matched against the names the program itself gives out, and one
 * that fits none throws a `CardMistake` quoting it.
 */
#include "cards/card_meaning.h"
#include "cards/card_sets.h"

#include <fmt/core.h>

#include <algorithm>

namespace Tessavon {
namespace {

using Words = std::span<const std::string_view>;

/// The runs of `text` between any of the `separators`.
std::vector<std::string_view> split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> parts;
    auto start = text.find_first_not_of(separators);
    while (start != std::string_view::npos) {
        // For the last run `end` may be npos: `substr` then takes the rest, and the next search
        // finds nothing, which ends the loop.
        const auto end = text.find_first_of(separators, start);
        parts.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return parts;
}

std::vector<std::string_view> wordsOf(std::string_view text) {
    return split(text, " \t\r");
}

CardRole readRole(std::string_view word) {
    for (const CardRole role : {CardRole::Start, CardRole::General, CardRole::Bonus})
        if (roleName(role) == word) return role;
    throw CardMistake(fmt::format("\"{}\" is not start, general or bonus", word));
}

AreaKind readKind(std::string_view word) {
    for (const AreaKind kind : {AreaKind::Forest, AreaKind::River, AreaKind::Field, AreaKind::Hut})
        if (kindName(kind) == word) return kind;
    throw CardMistake(fmt::format("\"{}\" is not forest, river, field or hut", word));
}

Reach readReach(std::string_view word) {
    // Comparing with `reachName` keeps reading and writing in step. There are twelve spellings,
    // such as "3", "30" and "31".
    for (const SidePart part : {SidePart::Whole, SidePart::PreviousBank, SidePart::NextBank})
        for (int side = 0; side < sideCount; ++side)
            if (reachName({side, part}) == word) return {side, part};
    throw CardMistake(fmt::format("\"{}\" is not a side or a bank", word));
}

FeatureTag readFeature(std::string_view word) {
    if (const auto tag = parseFeatureTag(word)) return *tag;
    throw CardMistake(fmt::format("\"{}\" is not a feature", word));
}

PieceMeaning readPiece(std::string_view text) {
    const auto colon = text.find(':');
    const auto head = wordsOf(text.substr(0, colon));
    if (head.empty()) throw CardMistake("a piece has no kind");
    PieceMeaning piece{readKind(head.front())};
    for (const std::string_view word : Words(head).subspan(1)) {
        if (word == "nospot")
            piece.hasSpot = false;
        else
            piece.reaches.push_back(readReach(word));
    }
    if (colon != std::string_view::npos)
        for (const std::string_view word : wordsOf(text.substr(colon + 1)))
            piece.features.push_back(readFeature(word));
    // The binary searches in `PieceMeaning::has` need this order: "field 10 0 31" is kept as 0,
    // 10, 31.
    std::sort(piece.reaches.begin(), piece.reaches.end());
    std::sort(piece.features.begin(), piece.features.end());
    return piece;
}

} // namespace

void readCard(std::string_view line, CardMeaning& card) {
    const auto parts = split(line, "|");
    // A line of nothing but bars has no parts. It then fails the count of words below, so
    // `subspan(1)` is not reached without a first part.
    const auto head = wordsOf(parts.empty() ? line : parts.front());
    if (head.size() != 2) throw CardMistake("a card begins with its role and its id");
    // Set before the role is read, so that a mistake in the role is reported with the id.
    card.id = head[1];
    card.role = readRole(head[0]);
    for (const std::string_view part : Words(parts).subspan(1))
        card.pieces.push_back(readPiece(part));
}

} // namespace Tessavon
