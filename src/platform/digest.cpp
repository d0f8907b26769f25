// The low-level interface of the digest is deprecated, but it needs none of the providers that the EVP
// interface loads on its first use, which would take more memory than the whole room server.
#define OPENSSL_SUPPRESS_DEPRECATED

#include "platform/cipher.h"

#include <openssl/sha.h>

#include <stdexcept>

namespace platform {

std::string sha256(std::string_view bytes) {
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    SHA256_CTX context;
    if (SHA256_Init(&context) != 1 || SHA256_Update(&context, bytes.data(), bytes.size()) != 1 ||
        SHA256_Final(reinterpret_cast<unsigned char*>(digest.data()), &context) != 1)
        throw std::runtime_error("The digest failed");
    return digest;
}

} // namespace platform
