#pragma once

#include "flow/game.h"
#include "simulator/game_record.h"

#include <map>

namespace sim {

/// Follows the game in the loaded scene from outside and writes it into a record.
class GameWatcher {
public:
    explicit GameWatcher(GameRecord& record) : record_(record) {}

    /// To be called after every frame, and after anything else that may take the game further.
    void look();
    /// Adds the scores, the supplies and the repairs in the diagnostic log.
    void finish();

private:
    void meet(Tessavon::Game& game);
    void noteMoves();
    void noteStage();

    GameRecord& record_;
    Tessavon::Ref<Tessavon::Game> game_;
    std::map<std::string, const Tessavon::CardTemplate*> faces_; ///< By the names of the deck's cards.
    int movesSeen_ = 0;                                          ///< Of this scene's move list.
    Tessavon::Stage stage_ = Tessavon::Stage::StartTurn;
    int mover_ = 0;
    std::optional<double> searchStart_;
    double searchSeconds_ = 0;
};

} // namespace sim
