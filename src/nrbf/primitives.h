#pragma once

#include "nrbf/byte_reader.h"
#include "nrbf/graph.h"

namespace nrbf {

/// Reads one bare primitive. Throws `FormatError` for a type that the format does not have.
Value readPrimitive(ByteReader& in, PrimitiveType type);

/// Reads the items of an array of primitives.
std::vector<Value> readPrimitives(ByteReader& in, PrimitiveType type, std::size_t count);

} // namespace nrbf
