#pragma once

#include "services/game_service/google_play_init.h"
#include "widgets/widgets.h"

namespace Tessavon {

/// The corner of the menu that shows the sign-in. For a player who is signed in, the leaderboard and the
/// achievements fade in above the statistics button, in rows that stay empty until then.
class GooglePlayInterface final : public Component {
public:
    /// One of these shows, by the stage of the sign-in.
    Ref<Object> ButAuthenticate, ButLoad, ButSignOut;
    /// Buttons that fade in with the sign-in. The first carries the text of the player's name.
    Ref<ui::Group> NamePlayer, TextSignOut, ButArchievement, ButLeaderboard;

private:
    void onFirstFrame() override;
    void onFrame() override;
    void showStage();
    /// Fades everything towards where `times_` wants it, as far as it gets in that many seconds.
    void reveal(float seconds) const;

    float times_ = 0; ///< How far the reveal has come, in seconds.
};

/// What the buttons of the panel do.
struct GameServiceActions {
    ui::Action signIn, signOut, achievements, leaderboard, statistics;
};

/// A column of buttons, 420 wide and at most 456 high, that grows upwards. The caller pins it with `at`.
ui::Element& addGameServicePanel(ui::Element& parent, const GameServiceActions& actions);

} // namespace Tessavon
