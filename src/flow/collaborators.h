#pragma once

#include "engine/vocabulary.h"

#include <string>

// What the turn controller asks of the layers above it.

namespace Tessavon {

/// Sits on the object of the seat that it plays, and is started only while it is enabled.
class ComputerPlayer : public Component {
public:
    /// Begins the search for a place for the drawn card, which fits at least one free cell.
    virtual void GoComp() = 0;
};

/// Sits on the object of the seat that it shows.
class SeatPanel : public Component {
public:
    float score = 0;         ///< As shown; it counts up to the seat's score.
    bool lookPlayer = false; ///< The finished board shows this seat's areas.
};

/// Sits on `Game::TextSelectPlayer`.
class FadingHint {
public:
    /// Fades it out.
    virtual void SetAlpha_0() = 0;

protected:
    ~FadingHint() = default;
};

/// Sits on `Game::NativePlayer`.
class SeatAdStrip {
public:
    /// Shows or hides the strip, now that the number of players is known.
    virtual void SettingNativePlayer() = 0;

protected:
    ~SeatAdStrip() = default;
};

/// The room in which an online game is played.
class OnlineRoom : public Component {
public:
    virtual std::string roomName() const = 0;
    virtual int playerCount() const = 0;
    virtual int maxPlayers() const = 0;
    /// From now on this device no longer follows the master from scene to scene.
    virtual void stopFollowingScenes() = 0;
};

} // namespace Tessavon
