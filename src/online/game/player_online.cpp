#include "online/game/player_online.h"

#include "engine/world.h"
#include "flow/game.h"
#include "online/game/move_audit.h"
#include "online/game/patience.h"
#include "online/online_seats.h"
#include "platform/log.h"
#include "services/multiplayer.h"
#include "state/setting_player.h"

#include <fmt/core.h>

#include <map>

namespace Tessavon {
namespace {

/// A pass ends this many records past the count that it began at, and the next pass begins at the next
/// player's.
constexpr int passWindow = 10;

List<SetCard>& moves() {
    return Base.Game->setCards;
}

/// Whether the list holds a move of the same card, which no game can.
bool repeatsCard(const SetCard& move) {
    bool repeats = false;
    for (const SetCard& earlier : moves()) {
        if (earlier.cardsName != move.cardsName) continue;
        platform::logInfo("reiteration " + move.cardsName);
        repeats = true;
    }
    return repeats;
}

} // namespace

bool inStep() {
    return Base.countCard == moves().count();
}

std::optional<int> nextMover() {
    switch (Base.Stages) {
    case Stage::StartTurn:
    case Stage::Redraw:
    case Stage::LayCard:
    case Stage::HandOver:
    case Stage::CheckCard:
    case Stage::TakeBack:
    case Stage::SetFigure: break;
    default: return std::nullopt;
    }
    const bool applied = Base.Game->nextMoveIndex() == moves().count();
    return applied && Base.gamerplay >= 0 && Base.gamerplay < seatCount ? std::optional(Base.gamerplay)
                                                                        : std::nullopt;
}

engine::Template PlayerOnline::recipe() {
    return {"PlayerOnline", [](Object& object) { object.add<PlayerOnline>(); }};
}

const PlayerOnline* PlayerOnline::find(const std::string& nickName) {
    const PlayerOnline* furthest = nullptr;
    for (const auto& stream : Base.playerOnline) {
        if (!stream || stream->owner().nickName != nickName) continue;
        if (!furthest || stream->countCard > furthest->countCard) furthest = stream.get();
    }
    return furthest;
}

/// The master alone is always in step. So is a device that has caught up, as far as its own list goes:
/// another player who comes back, and is still loading or replaying the game, holds it up no more than one
/// who has left. A device that has just come back has not been in step yet, and takes neither its own list
/// nor anybody's empty one for all there is.
bool PlayerOnline::ownListCounts() {
    const net::Room* room = onlineClient().room();
    const bool alone = room && room->playerCount() == 1 && onlineClient().isMaster();
    return alone || (Base.player && Base.player->caughtUp_);
}

void PlayerOnline::recount() {
    Base.countCard = ownListCounts() ? moves().count() : -1;
    for (const auto& stream : Base.playerOnline)
        if (stream && stream->counted_) stream->countIn();
    noteCaughtUp();
}

void PlayerOnline::noteCaughtUp() {
    if (Base.player && Base.countCard >= 0 && inStep()) Base.player->caughtUp_ = true;
}

void PlayerOnline::judgeClaims() {
    const float seconds = engine::world().clock.realFrameTime();
    const int held = moves().count();
    for (const auto& stream : Base.playerOnline) {
        if (!stream || !stream->claimsUnsent()) continue;
        // The claims of one turn add up, however often they are broken off.
        if (std::exchange(stream->claimTurn_, held) != held) stream->claimSeconds_ = 0;
        stream->claimSeconds_ += seconds;
        stream->unbackedSeconds_ += seconds;
    }
    if (nextMover()) recount();
}

bool PlayerOnline::awaitsOnlyTheMover() {
    const std::optional<int> mover = nextMover();
    if (!mover || Base.countCard < 0) return false;
    return std::ranges::none_of(Base.playerOnline, [&](const auto& stream) {
        if (!stream || !stream->counted_ || stream->credited() <= moves().count()) return false;
        return stream->fromMaster() || !seatHeldBy(*mover, stream->owner().nickName);
    });
}

bool PlayerOnline::claimLapsed() const {
    return claimTurn_ == moves().count() && claimSeconds_ >= patience::withLagging;
}

bool PlayerOnline::behind() const {
    return countCard + 1 < moves().count();
}

void PlayerOnline::onFirstFrame() {
    Base.playerOnline.push_back(this);
}

void PlayerOnline::onDestroy() {
    Base.playerOnline.remove(this);
    if (Base.Game) recount();
}

int PlayerOnline::nextPassStart() {
    std::map<int, int> lowest; // Of each other player's counts.
    for (const auto& stream : Base.playerOnline) {
        if (!stream || stream->owner().number == owner().number) continue;
        int& count = lowest.try_emplace(stream->owner().number, stream->countCard).first->second;
        count = std::min(count, stream->countCard);
    }
    if (lowest.empty()) return countCard;
    auto next = lowest.upper_bound(lastServed_);
    if (next == lowest.end()) next = lowest.begin();
    lastServed_ = next->first;
    return next->second;
}

net::Values PlayerOnline::writeState() {
    // A list gets shorter when an illegal record is struck off it.
    if (!sending || countCard >= moves().count()) {
        countCard = moves().count() - 1;
        passStart_ = nextPassStart();
        nomberCard = std::clamp(passStart_, 0, std::max(countCard, 0));
    }
    if (moves().empty()) return MoveUpdate{owner().nickName}.values();
    const MoveUpdate update{owner().nickName, countCard, nomberCard, moves()[nomberCard]};
    sending = nomberCard < countCard && nomberCard - passStart_ < passWindow;
    ++nomberCard;
    return update.values();
}

void PlayerOnline::readState(const net::Values& values) {
    const std::optional<MoveUpdate> update = MoveUpdate::read(values);
    if (!update || update->nickName != owner().nickName) return;
    countCard = update->countCard;
    judgeWithheld();
    if (update->nomberCard == moves().count()) {
        if (mayGiveNextMove())
            append(*update);
        else
            withheld_ = update;
    }
    // Two devices that rejoin together must not take each other's empty lists for the state of the game.
    counted_ = countCard != MoveUpdate::noRecord || fromMaster() || onlineClient().isMaster();
    if (counted_) countIn();
    noteCaughtUp();
}

bool PlayerOnline::fromMaster() const {
    const net::Room* room = onlineClient().room();
    return room && room->master().number == owner().number;
}

bool PlayerOnline::mayGiveNextMove() const {
    if (fromMaster()) return true;
    const std::optional<int> mover = nextMover();
    return mover && seatHeldBy(*mover, owner().nickName);
}

bool PlayerOnline::awaited() const {
    return mayGiveNextMove() && !Base.Game->nextMoveWasRefused();
}

/// The master is trusted with its claims. A device that rejoins may be far behind it for long, and take the
/// records from other streams.
bool PlayerOnline::claimsUnsent() const {
    return counted_ && !fromMaster() && awaited() && countCard + 1 > moves().count();
}

/// Neither a move that was struck off as illegal, nor one that the owner may not give, nor one that it has
/// claimed for too long without sending it is waited for.
int PlayerOnline::credited() const {
    return trusted() ? countCard + 1 : std::min(countCard + 1, moves().count());
}

/// Another device is credited with no more than this one holds unless its owner may give the next move, so
/// before the master's list is heard another's would pass for all there is.
void PlayerOnline::countIn() {
    if (!ownListCounts() && !masterHeard()) return;
    Base.countCard = std::max(Base.countCard, credited());
}

bool PlayerOnline::masterHeard() {
    if (onlineClient().isMaster()) return true;
    return std::ranges::any_of(Base.playerOnline, [](const auto& stream) {
        return stream && stream->counted_ && stream->fromMaster();
    });
}

void PlayerOnline::judgeWithheld() {
    if (!withheld_ || withheld_->nomberCard >= moves().count()) return;
    if (moves()[withheld_->nomberCard] != withheld_->setCard)
        platform::logWarning(fmt::format("{} sent move {} ({}), which was not theirs to make; it is ignored",
                                         owner().nickName, withheld_->nomberCard,
                                         withheld_->setCard.cardsName));
    withheld_.reset();
}

void PlayerOnline::append(const MoveUpdate& update) {
    if (repeatsCard(update.setCard) || Base.gamerplaystart == BaseState::noSeat) return;
    if (!fromMaster() && moveAudit().inDispute(update.nomberCard)) return;
    const int held = moves().count();
    Base.Game->receiveMove(update.setCard);
    if (moves().count() > held) unbackedSeconds_ = 0;
}

} // namespace Tessavon
