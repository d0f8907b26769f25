/*
 * Reads a stream in one forward pass into a map of nodes by id. The parser takes the header, then
 * one top-level record after another until `MessageEnd`. An object nested in a member or an item
 * goes through the same `readObject`, becomes a node of its own and leaves only a `Reference` in
 * its holder. References may point ahead, so they are collected on the way and checked at the end.
 * Counts of members and items are charged to budgets before anything is stored for them.
 */
#include "nrbf/graph.h"

#include "nrbf/budget.h"
#include "nrbf/primitives.h"

#include <limits>

namespace nrbf {
namespace {

/// Writers nest only strings and value types; all other objects follow as records of their own.
constexpr int maxNesting = 64;
/// A member's declaration takes three bytes of the stream, and far more of memory.
constexpr std::size_t maxDeclaredMembers = 1 << 16;
/// Every value takes a byte of the stream, except for the nulls in a run.
constexpr std::size_t freeNulls = 1 << 20;

class Parser {
public:
    explicit Parser(std::string_view bytes) : in_(bytes), values_(bytes.size() + freeNulls) {}

    Graph parse() && {
        readHeader();
        for (RecordType type = nextRecord(); type != RecordType::MessageEnd; type = nextRecord())
            readObject(type);
        // The root is checked here too, because `readHeader` reads its id through `readReference`.
        for (const ObjectId id : referenced_)
            if (!graph_.nodes.contains(id)) throw FormatError("a reference leads nowhere");
        return std::move(graph_);
    }

private:
    void readHeader() {
        const auto type = in_.code<RecordType>();
        graph_.root = readReference();
        in_.int32(); // The id of remoting headers.
        if (type != RecordType::SerializedStreamHeader || in_.int32() != majorVersion ||
            in_.int32() != minorVersion)
            throw FormatError("the stream has no MS-NRBF header");
    }

    /// A library may be declared before any record; which one a class is in does not matter.
    RecordType nextRecord() {
        auto type = in_.code<RecordType>();
        for (; type == RecordType::BinaryLibrary; type = in_.code<RecordType>()) {
            in_.int32();
            in_.text();
        }
        return type;
    }

    Reference readReference() { return {referenced_.emplace_back(in_.int32())}; }

    Reference readObject(RecordType type) {
        // Bounds the recursion that runs through `readNode` and `appendRecord` back to here: a
        // 65th level throws. A throw leaves the count as it is, since it ends the whole parse.
        if (++nesting_ > maxNesting) throw FormatError("objects are nested too deeply");
        const ObjectId id = in_.int32();
        if (!graph_.nodes.emplace(id, readNode(type, id)).second) throw FormatError("an id is used twice");
        --nesting_;
        return {id};
    }

    Node readNode(RecordType type, ObjectId id) {
        using enum RecordType;
        switch (type) {
        case BinaryObjectString: return std::string(in_.text());
        case SystemClassWithMembers:
        case ClassWithMembers:
        case SystemClassWithMembersAndTypes:
        // The class is stored before its members are read, so an object nested in them can already
        // name it. Only declaring records add an entry: a `ClassWithId` must give the id of the
        // object that declared the class.
        case ClassWithMembersAndTypes: return readMembers(classes_[id] = readClassInfo(type));
        case ClassWithId: return readMembers(earlierClass(in_.int32()));
        case BinaryArray: return readShapedArray();
        case ArraySinglePrimitive: return readPrimitiveArray();
        case ArraySingleObject:
        case ArraySingleString: return ArrayNode{true, readItems(in_.count(), {})};
        default: throw FormatError("a record is of an unknown or misplaced type");
        }
    }

    TypeInfo readTypeDetails(BinaryType kind) {
        using enum BinaryType;
        if (kind > PrimitiveArray) throw FormatError("a member is of an unknown type");
        TypeInfo type{kind};
        if (kind == Primitive || kind == PrimitiveArray) type.primitive = in_.code<PrimitiveType>();
        if (kind == SystemClass || kind == Class) type.name = in_.text();
        if (kind == Class) in_.int32(); // Its library.
        return type;
    }

    /// A class declared without the types of its members has each value in a record of its own, as a
    /// member of type object has.
    std::shared_ptr<const ClassInfo> readClassInfo(RecordType type) {
        using enum RecordType;
        auto info = std::make_shared<ClassInfo>();
        info->type.name = in_.text();
        const std::size_t count = in_.count();
        // Charged across all classes of the stream: after one with 60,000 members, another with
        // 6,000 exceeds the 65,536.
        declaredMembers_.spend(count);
        while (info->members.size() < count)
            info->members.push_back({std::string(in_.text())});
        // All kinds come first, then all details, so each kind is parked in its member until the
        // second pass. For a `bool` and a record that is Primitive, Class, then Boolean, then the
        // class name and library.
        if (type == SystemClassWithMembersAndTypes || type == ClassWithMembersAndTypes) {
            for (auto& member : info->members)
                member.type.kind = in_.code<BinaryType>();
            for (auto& member : info->members)
                member.type = readTypeDetails(member.type.kind);
        }
        if (type == ClassWithMembers || type == ClassWithMembersAndTypes) in_.int32(); // Its library.
        return info;
    }

    std::shared_ptr<const ClassInfo> earlierClass(ObjectId id) const {
        const auto found = classes_.find(id);
        if (found == classes_.end()) throw FormatError("an object is of a class that was not declared");
        return found->second;
    }

    ClassNode readMembers(std::shared_ptr<const ClassInfo> info) {
        const auto& members = info->members;
        // Each object pays for its members again, as a short `ClassWithId` record can claim many
        // of them through a run of nulls.
        values_.spend(members.size());
        std::vector<Value> values;
        // Goes by the values held, not the records read, since a run of nulls fills several. With
        // five members, an `int` and then a run of 3 make four values, and the last member is
        // next.
        while (values.size() < members.size()) {
            const TypeInfo& type = members[values.size()].type;
            if (type.kind == BinaryType::Primitive)
                values.push_back(readPrimitive(in_, type.primitive));
            else
                appendRecord(values, members.size());
        }
        return {std::move(info), std::move(values)};
    }

    ArrayNode readPrimitiveArray() {
        // Read in a statement of its own: the count precedes the type in the stream, but the order
        // in which call arguments are evaluated is unspecified.
        const std::size_t count = in_.count();
        return {true, readItems(count, {BinaryType::Primitive, in_.code<PrimitiveType>()})};
    }

    ArrayNode readShapedArray() {
        const auto shape = in_.code<ArrayShape>();
        const std::size_t rank = in_.count();
        // A rank of 0 would leave the product below at 1, for an item that no length declares.
        if (shape > ArrayShape::RectangularOffset || rank == 0) throw FormatError("an array has no shape");
        // Held at a count that no budget allows, so that the product cannot wrap around.
        constexpr std::uint64_t tooMany = std::numeric_limits<std::uint32_t>::max();
        std::uint64_t count = 1;
        // Lengths 2 and 3 give 6 items in one flat list; 70,000 and 70,000 give 4,900,000,000,
        // which is held at 4,294,967,295.
        for (std::size_t i = 0; i < rank; ++i)
            count = std::min(count * in_.count(), tooMany);
        const bool hasLowerBounds = shape >= ArrayShape::SingleOffset;
        // One bound of four bytes for each dimension, so 8 bytes for a rank of 2.
        if (hasLowerBounds) in_.take(rank * sizeof(std::int32_t));
        return {rank == 1 && !hasLowerBounds, readItems(count, readTypeDetails(in_.code<BinaryType>()))};
    }

    std::vector<Value> readItems(std::size_t count, const TypeInfo& type) {
        values_.spend(count);
        if (type.kind == BinaryType::Primitive) return readPrimitives(in_, type.primitive, count);
        std::vector<Value> items;
        while (items.size() < count)
            appendRecord(items, count);
        return items;
    }

    /// Appends what the next record holds: one value, or a run of nulls.
    void appendRecord(std::vector<Value>& values, std::size_t limit) {
        using enum RecordType;
        // Any record not named here is taken for an object written in place. A run of 0 adds
        // nothing, and the caller's loop reads on.
        switch (const RecordType type = nextRecord()) {
        case ObjectNull: return appendNulls(values, 1, limit);
        case ObjectNullMultiple256: return appendNulls(values, in_.byte(), limit);
        case ObjectNullMultiple: return appendNulls(values, in_.count(), limit);
        case MemberPrimitiveTyped: return values.push_back(readPrimitive(in_, in_.code<PrimitiveType>()));
        case MemberReference: return values.push_back(readReference());
        default: return values.push_back(readObject(type));
        }
    }

    static void appendNulls(std::vector<Value>& values, std::size_t count, std::size_t limit) {
        // The subtraction cannot wrap, since callers come here only while `values` is shorter than
        // `limit`. With a limit of 5 and 3 values held, a run of 3 throws.
        if (count > limit - values.size()) throw FormatError("a run of nulls is too long");
        // The new elements are `Null`, the first alternative of `Value`.
        values.resize(values.size() + count);
    }

    ByteReader in_;
    Budget values_;
    Budget declaredMembers_{maxDeclaredMembers};
    Graph graph_{};
    std::map<ObjectId, std::shared_ptr<const ClassInfo>> classes_;
    std::vector<ObjectId> referenced_;
    int nesting_ = 0;
};

} // namespace

Graph parseGraph(std::string_view bytes) {
    return Parser(bytes).parse();
}

} // namespace nrbf
