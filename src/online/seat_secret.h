#pragma once

#include <string>

namespace Tessavon {

/// The secret that holds this install's seats on the room server, which binds each nick name within a room
/// to the first secret that comes with it. It is drawn from the system's random source when first needed
/// and kept in a file of its own in the data folder, which only the owner may read. It goes to the room
/// server alone, and never into the log.
std::string seatSecret();

} // namespace Tessavon
