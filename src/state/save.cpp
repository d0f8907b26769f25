/*
 * Gives each kind of saved data its own record type and leaves the file work to `RecordFile`. Some
 * functions pass the data through their arguments, while others copy between a record and `Base`.
 * `SaveRandomAddCards` and `DestroySave` both begin with `removeSavedGame`, so a saved game goes
 * before the data it was played with.
 */
#include "state/save.h"

#include "state/base.h"
#include "state/records/companion_records.h"
#include "state/records/player_records.h"
#include "state/records/record_file.h"
#include "state/records/saved_game_record.h"
#include "state/records/settings_records.h"

namespace Tessavon::Save {
namespace {

using records::RecordFile;
using GameFile = RecordFile<records::Cards>;
using MovesFile = RecordFile<records::SaveCards>;
using SavedMovesFile = RecordFile<records::SavedGameMoves>;
using RandomCardsFile = RecordFile<records::RandomAddCardsGeneral>;
using TimerFile = RecordFile<records::TimeGame>;

} // namespace

bool hasSavedGame() {
    return GameFile::exists();
}

std::optional<records::Cards> readSavedGame() {
    return GameFile::read();
}

bool writeSavedGame(const records::Cards& game) {
    return GameFile::write(game);
}

bool removeSavedGame() {
    // The saved moves belong to this saved game and to no later one.
    SavedMovesFile::remove();
    return GameFile::remove();
}

bool writeSavedMoves(const List<SetCard>& setCards) {
    return SavedMovesFile::write({{setCards}});
}

std::optional<List<SetCard>> readSavedMoves() {
    // Not const, so that the list can be moved out below; moving from a const value would copy it.
    std::optional<records::SavedGameMoves> stored = SavedMovesFile::read();
    if (!stored) return std::nullopt;
    return List<SetCard>(std::move(stored->setCards));
}

bool SaveTimeGame() {
    return TimerFile::write({Base.timeGame});
}

void LoadTimeGame() {
    // The current value is what a missing file receives. Without a result, `Base.timeGame` stays
    // as it is.
    if (const auto stored = TimerFile::readOrCreate({Base.timeGame})) Base.timeGame = stored->timeGame;
}

bool SaveRandomAddCards() {
    // If the removal fails, the new cards are not written, and the old game keeps the ones it
    // needs.
    return removeSavedGame() &&
           RandomCardsFile::write({Base.randomAddCardsGeneral, Base.randomAddCardsBonuses});
}

bool LoadRandomAddCards() {
    const auto stored = RandomCardsFile::read();
    // Leaving before both assignments keeps the two values in `Base` from the same source.
    if (!stored) return false;
    Base.randomAddCardsGeneral = stored->randomAddCardsGeneral;
    Base.randomAddCardsBonuses = stored->randomAddCardsBonuses;
    return true;
}

bool SaveCards(const List<SetCard>& setCards) {
    return MovesFile::write({setCards});
}

void LoadCards(List<SetCard>& setCards) {
    if (auto stored = MovesFile::readOrCreate({setCards})) setCards = std::move(stored->setCards);
}

bool SaveLog(const std::string& logs) {
    return RecordFile<records::SaveLog>::write({logs});
}

bool DestroySave() {
    // The chain stops at the first failure: if the timer file cannot be removed, the settings
    // stay.
    return removeSavedGame() && RecordFile<records::SavePlayer>::remove() && TimerFile::remove() &&
           RecordFile<records::SaveSettings>::remove();
}

} // namespace Tessavon::Save
