/*
 * Looks up nodes, members and items in the parsed graph for the typed reads in the header. Work
 * that shared objects could multiply is paid from the budget first, and faults are reported under
 * the member in `place_`.
 */
#include "nrbf/deserialize.h"

#include <fmt/core.h>

namespace nrbf {
namespace {

/// A record in memory is larger than its stream, and more so when the stream shares objects.
constexpr std::size_t maxGrowth = 64;

} // namespace

// A stream of 100 bytes may spend 6400 units.
Decoder::Decoder(std::string_view bytes) : graph_(parseGraph(bytes)), budget_(bytes.size() * maxGrowth) {}

template <class NodeType>
const NodeType& Decoder::nodeOf(const Value& value) const {
    if (isNull(value)) fail("is missing");
    const auto* reference = std::get_if<Reference>(&value);
    const auto* node = reference ? std::get_if<NodeType>(&graph_.nodes.at(reference->id)) : nullptr;
    if (!node) failType();
    return *node;
}

void Decoder::read(const Value& value, std::string& text) {
    if (isNull(value)) return text.clear();
    const auto& stored = nodeOf<std::string>(value);
    // Paid at each read, since many members may refer to one long text.
    budget_.spend(stored.size());
    text = stored;
}

const ClassNode& Decoder::objectOf(const Value& value, std::string_view className) const {
    const auto& object = nodeOf<ClassNode>(value);
    if (object.info->type.name != className) fail(fmt::format("is no {}", className));
    return object;
}

Value Decoder::memberOf(const ClassNode& object, std::string_view name) {
    const auto& members = object.info->members;
    budget_.spend(members.size());
    for (std::size_t i = 0; i < members.size(); ++i)
        if (members[i].name == name) return object.values[i];
    // An absent member reads as null: a number becomes zero and a text or list empty, while a
    // record fails as missing.
    return Null{};
}

std::span<const Value> Decoder::arrayItems(const Value& value) const {
    if (isNull(value)) return {};
    const auto& array = nodeOf<ArrayNode>(value);
    if (!array.isPlain) failType();
    return array.items;
}

std::span<const Value> Decoder::listItems(const Value& value) {
    if (isNull(value)) return {};
    const auto& list = nodeOf<ClassNode>(value);
    if (!list.info->type.name.starts_with(listClassPrefix)) failType();
    // The items belong to the graph, so the span outlives the temporary member value.
    const auto items = arrayItems(memberOf(list, listItemsMember));
    std::int32_t size = 0;
    read(memberOf(list, listSizeMember), size);
    // With a capacity of 4, a size of 3 yields the first three items and a size of 5 fails.
    if (size < 0 || static_cast<std::size_t>(size) > items.size()) fail("counts items that it lacks");
    return items.first(size);
}

void Decoder::fail(std::string_view fault) const {
    throw FormatError(fmt::format("{} {}", place_, fault));
}

void Decoder::failType() const {
    fail("is of the wrong type");
}

} // namespace nrbf
