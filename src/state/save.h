#pragma once

#include "engine/containers.h"
#include "state/set_card.h"

#include <optional>

namespace Tessavon::records {
struct Cards;
} // namespace Tessavon::records

/// The files of the saved game and its companions. A damaged file is logged, changes nothing and is left as
/// it is. A write or a removal that fails is logged and gives false.
namespace Tessavon::Save {

bool hasSavedGame();
/// Nothing if there is none or it is damaged. What is given agrees with itself, but maybe not with the deck.
std::optional<records::Cards> readSavedGame();
bool writeSavedGame(const records::Cards& game);
/// True if the saved game is gone, whether or not there was one. Its moves go with it.
bool removeSavedGame();
/// The move list of the saved game, written with it. Nothing if there is none or it is damaged.
bool writeSavedMoves(const engine::List<SetCard>& setCards);
std::optional<engine::List<SetCard>> readSavedMoves();

/// These keep `Base.timeGame`. Loading writes a missing file.
bool SaveTimeGame();
void LoadTimeGame();

/// Stores the random extra cards of a new game, and removes the saved game, which needs the earlier ones.
bool SaveRandomAddCards();
/// Reads them into `Base` and tells whether it could. Whether the sets have such cards is not checked.
bool LoadRandomAddCards();

/// These keep the moves of a finished game. Loading writes a missing file.
bool SaveCards(const engine::List<SetCard>& setCards);
void LoadCards(engine::List<SetCard>& setCards);

/// Replaces the diagnostic log file.
bool SaveLog(const std::string& logs);

/// Removes the saved game, its set-up and ad timer, and the settings.
bool DestroySave();

} // namespace Tessavon::Save
