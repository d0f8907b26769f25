#include "online/game/move_audit.h"

#include "engine/world.h"
#include "flow/game.h"
#include "online/game/player_online.h"
#include "online/room_event.h"
#include "platform/log.h"
#include "services/multiplayer.h"

#include <fmt/core.h>

#include <span>

namespace Tessavon {
namespace {

constexpr double secondsBetweenDigests = 0.5;

/// Adding 0 turns -0 into the 0 that it arrives as.
std::string textOf(const SetCard& move) {
    return fmt::format("{} {} {} {} {} {} {} {};", move.cardsName, move.positionX + 0.0F,
                       move.positionY + 0.0F, move.rotationZ, move.gamerNomber, move.typeBonus,
                       move.parX + 0.0F, move.parY + 0.0F);
}

/// FNV-1a of this device's first `count` moves, which is the same on every machine.
std::int32_t digestOfFirst(int count) {
    std::uint32_t hash = 2166136261U;
    for (const SetCard& move : std::span(Base.Game->setCards).first(count))
        for (const unsigned char letter : textOf(move))
            hash = (hash ^ letter) * 16777619U;
    return static_cast<std::int32_t>(hash);
}

} // namespace

MoveAudit& moveAudit() {
    return engine::world().service<MoveAudit>();
}

std::optional<MoveAudit::Restart> MoveAudit::begin() {
    if (!restart_ || !Base.continueonline) *this = {};
    return std::exchange(restart_, {});
}

/// There is one digest for each length of list in the room: a device whose list has parted from the
/// master's may never get to its length.
void MoveAudit::publish() {
    const double now = engine::world().clock.realTime();
    if (now < nextPublication_) return;
    nextPublication_ = now + secondsBetweenDigests;
    for (const auto& stream : Base.playerOnline) {
        if (!stream) continue;
        const int count = std::min(stream->countCard + 1, Base.Game->setCards.count());
        onlineClient().raiseEvent(codeOf(RoomEvent::MoveDigest), net::Values{count, digestOfFirst(count)},
                                  net::Receivers::Others);
    }
}

void MoveAudit::check(const net::Value& payload) {
    const List<SetCard>& moves = Base.Game->setCards;
    const auto* values = payload.as<net::Values>();
    int count = 0;
    std::int32_t digest = 0;
    if (!values || !net::readAll(*values, count, digest) || count < 0 || count > moves.count()) return;
    if (digest == digestOfFirst(count)) {
        agreedCount_ = std::max(agreedCount_, count);
        return;
    }
    platform::logWarning(
        fmt::format("The first {} moves differ from the master's; replaying the game", count));
    // What agreed with an earlier master is worth nothing if this one disputes it.
    if (agreedCount_ >= count) agreedCount_ = 0;
    disputedCount_ = count;
    restart_ = Restart{Base.gamerplaystart, {moves.begin(), moves.begin() + agreedCount_}};
    Base.continueonline = true;
    BaseState::RemovePool();
    engine::world().scenes.load("Game");
}

bool MoveAudit::inDispute(int index) const {
    return index < disputedCount_ && !onlineClient().isMaster();
}

} // namespace Tessavon
