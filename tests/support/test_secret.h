#pragma once

#include "platform/cipher.h"

#include <string>

namespace support {

/// A secret of the form that the server takes, the same for every test peer of that nick name.
inline std::string secretOf(std::string_view nickName) {
    return platform::toHex(platform::sha256(nickName));
}

} // namespace support
