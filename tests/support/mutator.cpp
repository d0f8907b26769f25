/*
 * Applies one to four random damages, drawn from a generator with a fixed seed.
 */
#include "support/mutator.h"

namespace support {

std::string Mutator::mutate(std::string bytes) {
    // Stops at an empty string, as `damage` needs a position within the bytes. `tokens_` must not
    // be empty either.
    for (std::size_t left = 1 + below(4); left > 0 && !bytes.empty(); --left)
        damage(bytes);
    return bytes;
}

void Mutator::damage(std::string& bytes) {
    const std::size_t at = below(bytes.size());
    const std::string& token = tokens_[below(tokens_.size())];
    const std::size_t length = 1 + below(16);
    switch (below(6)) {
    case 0: bytes[at] = static_cast<char>(bytes[at] ^ (1 << below(8))); break;
    case 1: bytes.erase(at, length); break;
    case 2: bytes.insert(at, bytes.substr(below(bytes.size()), length)); break;
    case 3: bytes.insert(at, token); break;
    case 4: bytes.replace(at, token.size(), token); break;
    // Cuts the end off, and everything if `at` is 0.
    default: bytes.resize(at);
    }
}

} // namespace support
