#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Records in the MS-NRBF binary format. A record type names its class and declares its members once,
/// in their stored order, for both `serialize` and `deserialize`:
///
///     struct Room {
///         std::string name;
///         std::vector<int> seats;
///
///         static constexpr std::string_view className = "Room";
///         static void members(auto& self, auto&& visit) {
///             visit("name", self.name);
///             visit("seats", self.seats);
///         }
///     };
///
/// | member type            | stored as         | a null or missing member reads as |
/// |------------------------|-------------------|-----------------------------------|
/// | `bool`, `int`, `float` | the primitive     | false or 0                        |
/// | `std::string`          | a string          | empty                             |
/// | `std::vector<T>`       | a generic list    | empty                             |
/// | `nrbf::Array<T>`       | an array          | empty                             |
/// | `std::array<T, N>`     | an array of N     | a failure, as is another length   |
/// | a record type          | an object         | a failure                         |
/// | `std::optional<T>`     | T (no primitive)  | nothing                           |
///
/// A record type must not contain itself.
namespace nrbf {

/// An array of any length.
template <class T>
struct Array : std::vector<T> {
    using std::vector<T>::vector;
};

/// The member name under which an automatically implemented property is stored.
inline std::string property(std::string_view name) {
    return '<' + std::string(name) + ">k__BackingField";
}

template <class T>
concept Record = requires {
    T::className;
};

} // namespace nrbf
