#pragma once

#include "engine/template.h"
#include "online/game/move_update.h"
#include "services/networked_component.h"

namespace Tessavon {

/// Whether this device holds as many moves as any other is known to. It is not before it has heard of them.
bool inStep();

/// A player's move stream. The owner sends its move list, one record a tick, in passes that begin at the
/// slowest device's last record; every other device appends the record that it lacks next, if the owner
/// may give it: the master any record, since it plays for computer seats and stands in for players who
/// stall or leave, and any other device only the move of its own seat. The server names the owner of each
/// stream, so no device can speak for another. Lost updates are made up for by a later pass, and a record
/// that came from a third device waits until the mover or the master sends it too. A mover's claim of
/// records that it does not send holds the devices out of step for a lagging mover's patience at most.
class PlayerOnline final : public NetworkedComponent {
public:
    static engine::Template recipe();
    /// Null when the player of that nick name has no stream here.
    static const PlayerOnline* find(const std::string& nickName);
    /// Works `Base.countCard` out anew from the streams that remain.
    static void recount();
    /// Once a frame. Times how long each mover has claimed records that it has not sent, and works
    /// `Base.countCard` out anew once a claim may no longer keep this device out of step.
    static void judgeClaims();

    /// Seconds that the owner, on its turns, has claimed records that it did not send, since one of its
    /// records was last appended here.
    float unbackedSeconds() const { return unbackedSeconds_; }
    /// Whether its present claim has stood unbacked so long that the owner counts as lagging, and is
    /// credited only with what this device holds.
    bool claimLapsed() const;

    /// The index of the owner's last record when its pass began. It is 0 until the stream is heard, so that
    /// a newcomer is sent the list from its start.
    int countCard = 0;

    net::Values writeState() override;
    void readState(const net::Values& values) override;

private:
    void onFirstFrame() override;
    void onDestroy() override;

    int slowestCount() const;
    bool fromMaster() const;
    bool mayGiveNextMove() const;
    /// Whether the next move may come from it and has not been refused.
    bool awaited() const;
    /// Whether it is credited with the records that it claims beyond this device's list.
    bool trusted() const { return awaited() && !claimLapsed(); }
    bool claimsUnsent() const;
    void countIn();
    void append(const MoveUpdate& update);
    /// Logs a withheld record that turned out to be another than the one that was made.
    void judgeWithheld();

    int nomberCard = 0;                  ///< The index of the record to send next.
    bool sending = false;                ///< A pass is under way.
    bool counted_ = false;               ///< Its count has a say in `Base.countCard`.
    bool vouches_ = false;               ///< It has raised `Base.countCard` beyond this device's list.
    float claimSeconds_ = 0;             ///< How long its present claim has stood unbacked.
    float unbackedSeconds_ = 0;          ///< See `unbackedSeconds`.
    std::optional<MoveUpdate> withheld_; ///< The last record that it sent and might not give.
};

} // namespace Tessavon
