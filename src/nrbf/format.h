#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// The vocabulary of MS-NRBF that the reader and the writer share.
namespace nrbf {

/// The bytes are no stream of the format, or do not hold the expected record. The message is one line and
/// quotes nothing from the bytes.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using ObjectId = std::int32_t;

enum class RecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

enum class BinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class PrimitiveType : std::uint8_t {
    None = 0,
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

enum class ArrayShape : std::uint8_t {
    Single = 0,
    Jagged = 1,
    Rectangular = 2,
    SingleOffset = 3,
    JaggedOffset = 4,
    RectangularOffset = 5,
};

inline constexpr std::int32_t majorVersion = 1;
inline constexpr std::int32_t minorVersion = 0;

/// The generic list is an object with an array of its capacity and the count of the items in use.
inline constexpr std::string_view listClassPrefix = "System.Collections.Generic.List`1";
inline constexpr std::string_view listItemsMember = "_items";
inline constexpr std::string_view listSizeMember = "_size";
inline constexpr std::string_view listVersionMember = "_version";

/// The declared type of a member or of an array's items.
struct TypeInfo {
    BinaryType kind = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::None; ///< Of a primitive, or of an array of primitives.
    std::string name;
};

struct ClassInfo {
    struct Member {
        std::string name;
        TypeInfo type;
    };

    TypeInfo type;
    std::vector<Member> members;
};

} // namespace nrbf
