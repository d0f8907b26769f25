#pragma once

#include <cstddef>

/// Every limit of the room service. A peer that goes beyond one is refused or dropped.
namespace net::limits {

// One message.
inline constexpr std::size_t requestBytes = 1024;
inline constexpr std::size_t noticeBytes = 4096;
inline constexpr std::size_t nesting = 4; ///< Lists within lists, the message itself included.
inline constexpr std::size_t listLength = 64;
inline constexpr std::size_t nameBytes = 48;   ///< Nick, room, scene, template and version names.
inline constexpr std::size_t secretBytes = 32; ///< Of a player's secret, which travels as hexadecimal digits.

// One connection. A client sends once a tick and repeats nothing within it, so that the rates hold at
// any frame rate; the bursts cover what piles up in the longest silence that is borne.
inline constexpr int ticksPerSecond = 10;
inline constexpr double messagesPerSecond = 120;
inline constexpr double messageBurst = 1200;
inline constexpr double bytesPerSecond = 32 * 1024;
inline constexpr double byteBurst = 160 * 1024;
inline constexpr std::size_t queuedBytesOut = 1024 * 1024; ///< Sent to the peer and not yet confirmed.
inline constexpr std::size_t queuedBytesIn = 128 * 1024;   ///< Received out of order.
inline constexpr double silenceSeconds = 10;
inline constexpr double greetingSeconds = 10;

// One room.
inline constexpr int playersPerRoom = 6;
inline constexpr std::size_t objectsPerPlayer = 8;
inline constexpr std::size_t cachedEvents = 32;  ///< Identical events count once.
inline constexpr std::size_t heldNickNames = 32; ///< Each bound to the secret that came with it first.

// The whole server.
inline constexpr std::size_t rooms = 1024;
inline constexpr std::size_t connections = 2048;
inline constexpr std::size_t connectionsPerAddress = 16; ///< The server's own machine is exempt.
inline constexpr double roomListSeconds = 0.25;          ///< Between two updates of a lobby.

} // namespace net::limits
