/*
 * Derives the descriptions of arrays and lists from that of their item. Each result can be the
 * item of another, so nested containers are described step by step from the inside out.
 */
#include "nrbf/types.h"

#include <fmt/core.h>

namespace nrbf {
namespace {

constexpr std::string_view systemLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

} // namespace

// The kind depends on the item: `System.Int32` gives the primitive array `System.Int32[]`, and an
// array of those is the system class `System.Int32[][]`.
TypeInfo arrayTypeOf(const TypeInfo& item) {
    const std::string name = item.name + "[]";
    switch (item.kind) {
    case BinaryType::Primitive: return {BinaryType::PrimitiveArray, item.primitive, name};
    case BinaryType::String: return {BinaryType::StringArray, PrimitiveType::None, name};
    case BinaryType::Class: return {BinaryType::Class, PrimitiveType::None, name};
    default: return {BinaryType::SystemClass, PrimitiveType::None, name};
    }
}

TypeInfo listTypeOf(const TypeInfo& item) {
    // This library is the item's, named inside the brackets; the list itself is a system class
    // even when it holds records.
    const std::string_view library = item.kind == BinaryType::Class ? recordLibrary : systemLibrary;
    return {BinaryType::SystemClass, PrimitiveType::None,
            fmt::format("{}[[{}, {}]]", listClassPrefix, item.name, library)};
}

ClassInfo listClassOf(const TypeInfo& item) {
    return {listTypeOf(item),
            {{std::string(listItemsMember), arrayTypeOf(item)},
             {std::string(listSizeMember), typeOf<std::int32_t>()},
             {std::string(listVersionMember), typeOf<std::int32_t>()}}};
}

} // namespace nrbf
