/*
 * Loads card files and keeps the built sets. A request for a set goes to a cache, and on a miss
 * the file is read and parsed line by line: each card is read, checked, built and filed under its
 * role. The first mistake ends the parse and is rethrown with file name, line number and card id.
 */
#include "cards/card_sets.h"

#include "cards/card_builder.h"
#include "platform/paths.h"

#include <fmt/core.h>

#include <map>
#include <set>
#include <sstream>

namespace Tessavon {
namespace {

// In the order of the enum's values, which also index the names in `setName`.
constexpr std::array setIds{CardSetId::Base,      CardSetId::Second,    CardSetId::Addition0,
                            CardSetId::Addition1, CardSetId::Addition2, CardSetId::Addition3,
                            CardSetId::Addition4, CardSetId::Tutorial};

bool holdsCard(std::string_view line) {
    const auto first = line.find_first_not_of(" \t\r");
    return first != std::string_view::npos && line[first] != '#';
}

std::vector<CardTemplate>& cardsOfRole(CardSet& set, CardRole role) {
    if (role == CardRole::Start) return set.start;
    return role == CardRole::General ? set.general : set.bonus;
}

CardSet loadSet(CardSetId id) {
    const auto path = platform::assetPath(fmt::format("cards/{}.cards", setName(id)));
    try {
        return parseCardSet(id, path.string(), platform::readFileOrThrow(path));
    } catch (const platform::FileError& error) {
        // A file that cannot be read and a mistake inside it thus reach the caller as the same
        // type.
        throw CardFileError(error.what());
    }
}

} // namespace

// The pointers lead into this set's own vectors, so they hold only while the set lives and its
// sections do not change.
std::vector<const CardTemplate*> CardSet::all() const {
    std::vector<const CardTemplate*> cards;
    for (const auto* section : {&start, &general, &bonus})
        for (const CardTemplate& card : *section)
            cards.push_back(&card);
    return cards;
}

std::span<const CardSetId> allCardSets() {
    return setIds;
}

std::string_view setName(CardSetId id) {
    constexpr std::array<std::string_view, setIds.size()> names{
        "base", "second", "addition0", "addition1", "addition2", "addition3", "addition4", "tutorial"};
    return names.at(static_cast<std::size_t>(id));
}

std::string_view roleName(CardRole role) {
    constexpr std::array<std::string_view, 3> names{"start", "general", "bonus"};
    return names.at(static_cast<std::size_t>(role));
}

CardSetId additionSet(int addition) {
    using enum CardSetId;
    // `at` throws for a number outside 0 to 4.
    return std::array{Addition0, Addition1, Addition2, Addition3, Addition4}.at(addition);
}

const CardSet& cardSet(CardSetId id) {
    // A map leaves its entries in place when others are added, so references given out earlier
    // stay valid. If loading throws, nothing is stored and the next call tries again.
    static std::map<CardSetId, CardSet> loaded;
    const auto found = loaded.find(id);
    return found != loaded.end() ? found->second : loaded.emplace(id, loadSet(id)).first->second;
}

const CardTemplate* findCard(std::string_view id) {
    // Sets are loaded as the search reaches them, so an unknown id loads all eight.
    for (const CardSetId set : setIds)
        for (const CardTemplate* card : cardSet(set).all())
            if (card->id == id) return card;
    return nullptr;
}

CardSet parseCardSet(CardSetId id, std::string_view fileName, std::string_view text) {
    CardSet set{id};
    // Ids are compared within this text only, not with those of other sets.
    std::set<std::string> ids;
    std::istringstream lines{std::string(text)};
    std::string line;
    // Skipped lines are counted too, so that the number fits the file.
    for (int number = 1; std::getline(lines, line); ++number) {
        if (!holdsCard(line)) continue;
        // This text stands in for the id in messages until `readCard` has found the real one.
        CardMeaning card{"without an id"};
        try {
            readCard(line, card);
            if (!ids.insert(card.id).second) throw CardMistake("an earlier card has this id");
            checkMeaning(card);
            cardsOfRole(set, card.role).push_back(buildCard(card, id));
        } catch (const CardMistake& mistake) {
            throw CardFileError(fmt::format("{}:{}: card {}: {}", fileName, number, card.id, mistake.what()));
        }
    }
    return set;
}

} // namespace Tessavon
