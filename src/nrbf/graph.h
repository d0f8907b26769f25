#pragma once

#include "nrbf/format.h"

#include <map>
#include <memory>
#include <variant>

namespace nrbf {

using Null = std::monostate;
/// A primitive of a type that no record uses; its value is skipped.
struct OtherPrimitive {};
struct Reference {
    ObjectId id;
};
using Value = std::variant<Null, bool, std::int32_t, float, OtherPrimitive, Reference>;

struct ClassNode {
    std::shared_ptr<const ClassInfo> info;
    std::vector<Value> values; ///< One for each member of `info`.
};

struct ArrayNode {
    bool isPlain; ///< One dimension, counted from 0.
    std::vector<Value> items;
};

using Node = std::variant<std::string, ClassNode, ArrayNode>;

/// All objects of a stream, whatever their classes. The root and every reference lead to a node.
struct Graph {
    Reference root;
    std::map<ObjectId, Node> nodes;
};

/// Throws `FormatError`. Time and memory are bounded by the size of `bytes`, whatever they claim.
Graph parseGraph(std::string_view bytes);

} // namespace nrbf
