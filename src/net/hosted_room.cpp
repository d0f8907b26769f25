/*
 * Holds one room on the server, with its players, scene, cached events and objects, and relays
 * changes between the members through the outlet. enter does not check admission itself, so
 * refusalFor belongs before it; enter then brings the newcomer up to date. A handler returns an
 * empty offence when it accepts or ignores a request, and otherwise the complaint. Numbers passed
 * to leave and the object handlers must belong to members, because members_.at throws for others.
 */
#include "net/hosted_room.h"

#include "net/limits.h"

#include <algorithm>
#include <cctype>

namespace net {

bool isValidSecret(std::string_view secret) {
    // The cast matters: isxdigit is undefined for a negative char.
    const auto hexadecimal = [](char digit) { return std::isxdigit(static_cast<unsigned char>(digit)) != 0; };
    return secret.size() == 2 * limits::secretBytes && std::ranges::all_of(secret, hexadecimal);
}

HostedRoom::HostedRoom(Outlet& outlet, std::string name, RoomOptions options)
    : outlet_(outlet), room_{std::move(name), options, {}} {}

RoomInfo HostedRoom::info() const {
    return {room_.name, room_.options, room_.playerCount(), room_.players.empty() || !room_.options.visible};
}

std::optional<ConnectionId> HostedRoom::connectionOf(int number) const {
    const auto found = members_.find(number);
    return found == members_.end() ? std::nullopt : std::optional(found->second.connection);
}

const HostedRoom::Holder* HostedRoom::holderOf(const std::string& nickName) const {
    const auto found = std::ranges::find(holders_, nickName, &Holder::nickName);
    return found == holders_.end() ? nullptr : &*found;
}

// The order picks the reason: a wrong digest is told before a name in use, and a full room before
// a closed one. A nick name that is already held skips the limit on held names, but still needs a
// free place.
std::optional<Refusal> HostedRoom::refusalFor(const std::string& nickName,
                                              const std::string& secretDigest) const {
    const Holder* holder = holderOf(nickName);
    if (holder && holder->secretDigest != secretDigest) return Refusal::SeatHeld;
    if (room_.find(nickName)) return Refusal::NickNameTaken;
    if (room_.full() || (!holder && holders_.size() == limits::heldNickNames)) return Refusal::Full;
    if (!room_.options.open) return Refusal::Closed;
    return std::nullopt;
}

int HostedRoom::enter(ConnectionId connection, const std::string& nickName, const std::string& secretDigest) {
    // leave does not remove this entry, so a returning player must bring the same digest, though
    // it gets a new number.
    if (!holderOf(nickName)) holders_.push_back({nickName, secretDigest});
    const Player player{++lastNumber_, nickName};
    tellOthers(player.number, notice::PlayerEntered{player});
    // Added at the end and before Joined is encoded, since the client reads its own number from
    // the last player.
    room_.players.push_back(player);
    members_[player.number].connection = connection;

    const auto tell = [&](const std::string& bytes) { outlet_.send(connection, bytes, Delivery::Reliable); };
    tell(encode(notice::Joined{room_}));
    // The scene comes first: the events and the objects are meant for it.
    if (!scene_.empty()) tell(encode(notice::SceneChanged{scene_}));
    std::ranges::for_each(cache_, tell);
    for (const auto& [owner, member] : members_)
        for (const auto& [serial, templateName] : member.objects)
            tell(encode(notice::ObjectCreated{{owner, serial}, templateName}));
    return player.number;
}

void HostedRoom::leave(int number) {
    // The objects go while the other clients still know their owner; the player follows last.
    for (const auto& object : members_.at(number).objects)
        tellOthers(number, notice::ObjectDestroyed{{number, object.first}});
    members_.erase(number);
    room_.remove(number);
    tellOthers(number, notice::PlayerLeft{number});
}

Offence HostedRoom::handle(int sender, const request::ChangeRoom& change) {
    if (!isMaster(sender)) return "only the master may change the room";
    if (!change.options.valid()) return "it asked for a room size that is not allowed";
    room_.options = change.options;
    // The sender is left out because its client has already changed its own copy.
    tellOthers(sender, notice::RoomChanged{change.options});
    return {};
}

Offence HostedRoom::handle(int sender, const request::ChangeScene& change) {
    if (!isMaster(sender)) return "only the master may change the scene";
    if (!isValidName(change.name)) return "it sent a bad scene name";
    scene_ = change.name;
    tellOthers(sender, notice::SceneChanged{scene_});
    return {};
}

Offence HostedRoom::handle(int sender, const request::RaiseEvent& raise) {
    if (raise.cached && !isMaster(sender)) return "only the master may cache an event";
    const std::string event = encode(Event{raise.code, raise.payload, sender, isMaster(sender)});
    if (raise.cached) {
        // A later master sends the same events under its own number; they are no news either.
        const std::string cached = encode(Event{raise.code, raise.payload, Event::fromCache, true});
        // A repeat adds nothing to the cache, so it passes even when that is full, and the members
        // still receive it below.
        if (std::ranges::find(cache_, cached) == cache_.end()) {
            // Returns before the sending loop, so an event that does not fit reaches nobody.
            if (cache_.size() == limits::cachedEvents) return "it overfilled the room's cache";
            cache_.push_back(cached);
        }
    }
    for (const auto& [number, member] : members_) {
        if (raise.receivers == Receivers::Others && number == sender) continue;
        if (raise.receivers == Receivers::Master && !isMaster(number)) continue;
        outlet_.send(member.connection, event, Delivery::Reliable);
    }
    return {};
}

Offence HostedRoom::handle(int sender, const request::CreateObject& create) {
    auto& objects = members_.at(sender).objects;
    if (!isValidName(create.templateName)) return "it sent a bad template name";
    if (objects.size() == limits::objectsPerPlayer) return "it created too many objects";
    // emplace keeps the first entry and reports false for a serial in use.
    if (!objects.emplace(create.serial, create.templateName).second) return "it created an object twice";
    tellOthers(sender, notice::ObjectCreated{{sender, create.serial}, create.templateName});
    return {};
}

Offence HostedRoom::handle(int sender, const request::DestroyObject& destroy) {
    // An unknown serial, as after a repeated destroy, is ignored without an offence.
    if (members_.at(sender).objects.erase(destroy.serial) > 0)
        tellOthers(sender, notice::ObjectDestroyed{{sender, destroy.serial}});
    return {};
}

Offence HostedRoom::handle(int sender, const request::UpdateObject& update) {
    // An update for an object that the sender does not have is dropped, so the others get none for
    // something already destroyed.
    if (members_.at(sender).objects.contains(update.serial))
        tellOthers(sender, notice::ObjectUpdated{{sender, update.serial}, update.values}, Delivery::Lossy);
    return {};
}

void HostedRoom::tellOthers(int sender, const Notice& notice, Delivery delivery) {
    // Encoded once, and the same bytes go to each receiver.
    const std::string bytes = encode(notice);
    for (const auto& [number, member] : members_)
        if (number != sender) outlet_.send(member.connection, bytes, delivery);
}

} // namespace net
