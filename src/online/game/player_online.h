#pragma once

#include "engine/template.h"
#include "online/game/move_update.h"
#include "services/networked_component.h"

namespace Tessavon {

/// Whether this device holds as many moves as any other is known to. It is not before it has heard of them.
bool inStep();
/// The seat whose move this device's list lacks next. It is known only once every record is applied and the
/// next turn has begun, and until its move is being recorded.
std::optional<int> nextMover();

/// A player's move stream. The owner sends its move list, one record a tick, in passes that begin at the
/// last record of each other player's device in turn; every other device appends the record that it lacks
/// next, if the owner may give it: the master any record, since it plays for computer seats and stands in for
/// players who stall or leave, and any other device only the move of its own seat. The server names the owner
/// of each stream, so no device can speak for another. Lost updates are made up for by a later pass, and a
/// record that came from a third device waits until the mover or the master sends it too. A count that stays
/// low, or an object that never speaks, slows nobody but its owner. A mover's claim of records that it does
/// not send holds the devices out of step only while it stands, and for a lagging mover's patience at most
/// in each turn.
class PlayerOnline final : public NetworkedComponent {
public:
    static engine::Template recipe();
    /// The stream of the player of that nick name that is furthest on; null if the player has none here.
    static const PlayerOnline* find(const std::string& nickName);
    /// Works `Base.countCard` out anew from what the streams claim now, and from this device's own list once
    /// it has caught up.
    static void recount();
    /// Once a frame. Times how long the mover has claimed records that it has not sent, and works
    /// `Base.countCard` out anew while the next move is awaited, so that a claim that is taken back or has
    /// lapsed keeps nobody out of step.
    static void judgeClaims();
    /// Whether the next move is awaited here, and no device but perhaps the mover's is known to hold more:
    /// the mover's own claim may not stop the clock of its turn.
    static bool awaitsOnlyTheMover();

    /// Seconds that the owner, on its turns, has claimed records that it did not send, since one of its
    /// records was last appended here.
    float unbackedSeconds() const { return unbackedSeconds_; }
    /// Whether its claims in this turn have stood unbacked so long in all that the owner counts as lagging,
    /// and is credited only with what this device holds.
    bool claimLapsed() const;
    /// Whether it now claims records beyond this device's list that it may give and has not sent.
    bool claimsUnsent() const;
    /// Whether its device lacks records that this one holds.
    bool behind() const;

    /// The index of the owner's last record when its pass began. It is 0 until the stream is heard, so that
    /// a newcomer is sent the list from its start.
    int countCard = 0;

    net::Values writeState() override;
    void readState(const net::Values& values) override;

private:
    void onFirstFrame() override;
    void onDestroy() override;

    /// Whether this device's own list has a say in `Base.countCard`.
    static bool ownListCounts();
    /// Whether this device is the master or has heard the master's list, which holds every move.
    static bool masterHeard();
    /// Marks this device as caught up once it is in step with what it has heard of.
    static void noteCaughtUp();

    /// Where the next pass begins: at the last record of each other player's device in turn.
    int nextPassStart();
    bool fromMaster() const;
    bool mayGiveNextMove() const;
    /// Whether the next move may come from it and has not been refused.
    bool awaited() const;
    /// Whether it is credited with the records that it claims beyond this device's list.
    bool trusted() const { return awaited() && !claimLapsed(); }
    /// How many records it is credited with.
    int credited() const;
    void countIn();
    void append(const MoveUpdate& update);
    /// Logs a withheld record that turned out to be another than the one that was made.
    void judgeWithheld();

    int nomberCard = 0;                  ///< The index of the record to send next.
    bool sending = false;                ///< A pass is under way.
    int passStart_ = 0;                  ///< The index at which the pass began.
    int lastServed_ = -1;                ///< The player at whose device's record the last pass began.
    bool counted_ = false;               ///< Its count has a say in `Base.countCard`.
    bool caughtUp_ = false;              ///< Of this device's own: it has been in step in this game.
    int claimTurn_ = -1;                 ///< The length of this device's list when it last claimed more.
    float claimSeconds_ = 0;             ///< How long its claims have stood unbacked in that turn.
    float unbackedSeconds_ = 0;          ///< See `unbackedSeconds`.
    std::optional<MoveUpdate> withheld_; ///< The last record that it sent and might not give.
};

} // namespace Tessavon
