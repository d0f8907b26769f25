#pragma once

#include "nrbf/format.h"

#include <functional>
#include <map>
#include <queue>

namespace nrbf {

/// Writes the records of one stream. Whoever begins an object or an array writes all its values next.
class StreamWriter {
public:
    using ObjectWriter = std::function<void(ObjectId)>;

    /// The whole stream: the root, then each object in the order in which it was referred to. Call it once.
    std::string writeStream(const ObjectWriter& writeRoot);

    void writePrimitive(bool value);
    void writePrimitive(std::int32_t value);
    void writePrimitive(float value);
    void writeString(std::string_view value);
    void writeNull();
    /// Refers to a new object, which `writeLater` writes when its turn has come.
    void writeReference(ObjectWriter writeLater);

    void beginObject(ObjectId id, const ClassInfo& info);
    void beginArray(ObjectId id, std::size_t length, const TypeInfo& item);

private:
    template <class Enum>
    void putCode(Enum code) {
        bytes_ += static_cast<char>(code);
    }
    void putInt(std::int32_t value);
    void putCount(std::size_t count);
    void putText(std::string_view text);
    void putRecord(RecordType type, ObjectId id);
    void putTypeDetails(const TypeInfo& type);
    void putClassInfo(ObjectId id, const ClassInfo& info);

    static constexpr ObjectId rootId = 1;
    static constexpr ObjectId libraryId = 2;

    std::string bytes_;
    ObjectId lastId_ = libraryId;
    std::queue<std::pair<ObjectId, ObjectWriter>> waiting_;
    std::map<std::string, ObjectId> firstObjectOfClass_;
};

} // namespace nrbf
