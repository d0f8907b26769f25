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

namespace Tessavon {
namespace {

/// A pass ends this many records past the slowest device, which is then served from its new position.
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

/// The seat whose move the list lacks next. It is known only once every record is applied and the next
/// turn has begun.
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

} // namespace

bool inStep() {
    return Base.countCard == moves().count();
}

engine::Template PlayerOnline::recipe() {
    return {"PlayerOnline", [](Object& object) { object.add<PlayerOnline>(); }};
}

const PlayerOnline* PlayerOnline::find(const std::string& nickName) {
    for (const auto& stream : Base.playerOnline)
        if (stream && stream->owner().nickName == nickName) return stream.get();
    return nullptr;
}

void PlayerOnline::recount() {
    Base.countCard = -1;
    for (const auto& stream : Base.playerOnline) {
        if (!stream) continue;
        stream->vouches_ = false;
        if (stream->counted_) stream->countIn();
    }
}

void PlayerOnline::judgeClaims() {
    const float seconds = engine::world().clock.realFrameTime();
    bool overcounted = false;
    for (const auto& stream : Base.playerOnline) {
        if (!stream) continue;
        if (stream->claimsUnsent()) {
            stream->claimSeconds_ += seconds;
            stream->unbackedSeconds_ += seconds;
        } else {
            stream->claimSeconds_ = 0;
        }
        if (inStep()) stream->vouches_ = false;
        overcounted = overcounted || (stream->vouches_ && !stream->trusted());
    }
    if (overcounted) recount();
}

bool PlayerOnline::claimLapsed() const {
    return claimSeconds_ >= patience::withLagging;
}

void PlayerOnline::onFirstFrame() {
    Base.playerOnline.push_back(this);
}

void PlayerOnline::onDestroy() {
    Base.playerOnline.remove(this);
    if (Base.Game) recount();
}

int PlayerOnline::slowestCount() const {
    int slowest = countCard;
    for (const auto& stream : Base.playerOnline)
        if (stream) slowest = std::min(slowest, stream->countCard);
    return slowest;
}

net::Values PlayerOnline::writeState() {
    // A list gets shorter when an illegal record is struck off it.
    if (!sending || countCard >= moves().count()) {
        countCard = moves().count() - 1;
        nomberCard = std::max(slowestCount(), 0);
    }
    if (moves().empty()) return MoveUpdate{owner().nickName}.values();
    const MoveUpdate update{owner().nickName, countCard, nomberCard, moves()[nomberCard]};
    sending = nomberCard < countCard && nomberCard - slowestCount() < passWindow;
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
void PlayerOnline::countIn() {
    const int held = trusted() ? countCard + 1 : std::min(countCard + 1, moves().count());
    vouches_ = vouches_ || held > moves().count();
    Base.countCard = std::max(Base.countCard, held);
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
