/*
 * Maps each C++ member type to its declaration in the stream. `typeOf` asks the matching `TypeOf`
 * specialisation once and keeps the answer; containers build theirs from the `typeOf` of their
 * item, and `classOf` gathers those of a record's members. The general `TypeOf` has no definition,
 * so a member of an unsupported type fails to compile.
 */
#pragma once

#include "nrbf/format.h"
#include "nrbf/record.h"

#include <array>
#include <optional>
#include <type_traits>

/// How the types of record members are declared in a stream.
namespace nrbf {

/// The library that written streams name for the record classes.
inline constexpr std::string_view recordLibrary =
    "Game, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

TypeInfo arrayTypeOf(const TypeInfo& item);
TypeInfo listTypeOf(const TypeInfo& item);
ClassInfo listClassOf(const TypeInfo& item);

template <class T>
struct TypeOf;

template <class T>
const TypeInfo& typeOf() {
    static const TypeInfo type = TypeOf<T>::describe();
    return type;
}

template <>
struct TypeOf<bool> {
    static TypeInfo describe() { return {BinaryType::Primitive, PrimitiveType::Boolean, "System.Boolean"}; }
};

template <>
struct TypeOf<std::int32_t> {
    static TypeInfo describe() { return {BinaryType::Primitive, PrimitiveType::Int32, "System.Int32"}; }
};

template <>
struct TypeOf<float> {
    static TypeInfo describe() { return {BinaryType::Primitive, PrimitiveType::Single, "System.Single"}; }
};

template <>
struct TypeOf<std::string> {
    static TypeInfo describe() { return {BinaryType::String, PrimitiveType::None, "System.String"}; }
};

// Describes a record by its name alone, without looking at its members; those come from `classOf`.
template <Record T>
struct TypeOf<T> {
    static TypeInfo describe() { return {BinaryType::Class, PrimitiveType::None, std::string(T::className)}; }
};

// Declared just like `T`, since a null shows only in the value. Primitives are written bare, with
// no record that could say null.
template <class T>
struct TypeOf<std::optional<T>> : TypeOf<T> {
    static_assert(!std::is_arithmetic_v<T>, "a primitive cannot be null");
};

template <class T>
struct TypeOf<std::vector<T>> {
    static TypeInfo describe() { return listTypeOf(typeOf<T>()); }
};

template <class T>
struct TypeOf<Array<T>> {
    static TypeInfo describe() { return arrayTypeOf(typeOf<T>()); }
};

// The length is not part of the declaration, so the stream shows the same type as for `Array<T>`.
template <class T, std::size_t Length>
struct TypeOf<std::array<T, Length>> : TypeOf<Array<T>> {};

template <Record T>
ClassInfo classOf() {
    ClassInfo info{typeOf<T>()};
    // Serves only to let `members` pass each field's type to the visitor, which ignores the
    // values. A record type must therefore be default-constructible.
    const T record{};
    T::members(record, [&]<class Field>(std::string_view name, const Field&) {
        info.members.push_back({std::string(name), typeOf<Field>()});
    });
    return info;
}

} // namespace nrbf
