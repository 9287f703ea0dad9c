/*
 * Turns an object graph into one byte stream, from a header record to an end mark. The root is
 * queued first, and the loop over the queue writes each object, whose references queue further
 * objects until none is left. Tables from graph indices to stream ids tie the records together: a
 * class or library is described in full where it is first needed and named by its id after that.
 */
#include "engine/storage/nrbf/Serializer.h"

#include <algorithm>

#include "engine/storage/nrbf/Wire.h"

namespace engine::nrbf {
namespace {

/// The length of the well-formed UTF-8 character that `text` starts with, or 0.
std::size_t CharacterSize(std::string_view text) {
    const auto first = static_cast<std::uint8_t>(text.front());
    const std::size_t size = SequenceSize(first);
    if (size <= 1) return size;
    if (size > text.size()) return 0;
    // The mask keeps the bits that belong to the code point: 0x1f for two bytes, 0x0f for three,
    // 0x07 for four.
    char32_t code = first & (0x7f >> size);
    for (const char next : text.substr(1, size - 1)) {
        if ((next & 0xc0) != 0x80) return 0;
        code = code << 6 | (next & 0x3f);
    }
    constexpr char32_t SmallestOfSize[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = code >= 0xd800 && code <= 0xdfff;
    // The minimum rejects overlong forms: C0 80 decodes to 0, but two bytes must reach at least
    // 0x80.
    return code >= SmallestOfSize[size] && code <= 0x10ffff && !isSurrogate ? size : 0;
}

/// Hands over the text a character at a time, with U+FFFD in the place of each malformed one: strict readers reject a
/// whole stream for one.
void ForEachWellFormed(std::string_view text, auto use) {
    while (!text.empty()) {
        const std::size_t size = CharacterSize(text);
        use(size > 0 ? text.substr(0, size) : "\uFFFD");
        // A malformed start skips one byte, not the length it claimed, so good text after it
        // survives: E2 82 41 gives two U+FFFD and then `A`.
        text.remove_prefix(std::max<std::size_t>(size, 1));
    }
}

/// Writes breadth first: strings and value types where they are met, other objects later and by reference.
class Serializer {
public:
    Serializer(const Graph& graph, std::string& bytes, std::pmr::memory_resource* memory)
        : graph_(graph),
          bytes_(bytes),
          pending_(memory),
          objectIds_(graph.objects.size(), memory),
          classIds_(graph.classes.size(), memory),
          libraryIds_(graph.libraries.size(), memory) {}

    void Run() {
        constexpr int NoHeaders = -1;
        bytes_.clear();
        WriteByte(RecordType::SerializedStreamHeader);
        for (const int field : {Enqueue(graph_.root), NoHeaders, MajorVersion, MinorVersion}) WriteInt(field);
        // By index, because writing an object can append to the list and move its elements.
        for (std::size_t next = 0; next < pending_.size(); ++next) WriteObject(pending_[next]);
        WriteByte(RecordType::MessageEnd);
    }

private:
    void WriteByte(auto byte) { bytes_ += static_cast<char>(byte); }

    // Lowest byte first: 258 in four bytes is 02 01 00 00.
    void WriteBits(std::uint64_t bits, int size) {
        for (int i = 0; i < size; ++i) WriteByte(bits >> 8 * i);
    }

    void WriteInt(int number) { WriteBits(number, 4); }

    // The length goes first, so the text is walked twice: a replaced byte grows to three, and
    // `raw.size()` would be too small. The length is written seven bits at a time, lowest first,
    // with the high bit set on all but the last byte: 300 becomes AC 02.
    void WriteString(std::string_view raw) {
        std::size_t size = 0;
        ForEachWellFormed(raw, [&](std::string_view character) { size += character.size(); });
        for (; size >= 0x80; size >>= 7) WriteByte(size | 0x80);
        WriteByte(size);
        ForEachWellFormed(raw, [&](std::string_view character) { bytes_ += character; });
    }

    void BeginRecord(RecordType record, int id) {
        WriteByte(record);
        WriteInt(id);
    }

    /// Must come before the record that first names the library.
    void Introduce(LibraryIndex library) {
        if (library == SystemLibrary || libraryIds_[library] != 0) return;
        BeginRecord(RecordType::BinaryLibrary, libraryIds_[library] = ++lastId_);
        WriteString(graph_.libraries[library]);
    }

    void WriteTypeDetails(const Type& type) {
        using enum Type::Kind;
        if (type.kind == Primitive || type.kind == PrimitiveArray) WriteByte(type.primitive);
        if (type.kind == SystemClass || type.kind == Class) WriteString(type.className);
        if (type.kind == Class) WriteInt(libraryIds_[type.library]);
    }

    // Queues the object only on first sight, so shared objects and cycles are written once. The id
    // is given before the object is written, and a reference may thus point ahead.
    int Enqueue(Reference reference) {
        int& id = objectIds_[reference.object];
        if (id == 0) {
            id = ++lastId_;
            pending_.push_back(reference);
        }
        return id;
    }

    void WriteObject(Reference reference) {
        const int id = objectIds_[reference.object];
        std::visit([&](const auto& object) { WriteRecord(object, id); }, graph_.objects[reference.object]);
    }

    void WriteRecord(const String& text, int id) {
        BeginRecord(RecordType::BinaryObjectString, id);
        WriteString(text);
    }

    void WriteRecord(const Instance& instance, int id) {
        const Class& definition = graph_.classes[instance.classIndex];
        if (int& classId = classIds_[instance.classIndex]; classId != 0) {
            BeginRecord(RecordType::ClassWithId, id);
            WriteInt(classId);
        } else {
            // Set before the values are written, so that a nested value of the same class can
            // already refer to it. The class takes the id of this instance, which is negative for
            // a nested value type.
            classId = id;
            WriteClass(definition, id);
        }
        std::size_t slot = 0;
        for (const Value& value : instance.values) {
            WriteValue(value, definition.members[slot].type);
            // A value may cover several members. After one that covers the first three, the next
            // is written as `members[3]`.
            slot += SlotsOf(value);
        }
    }

    void WriteClass(const Class& definition, int id) {
        // Libraries come before BeginRecord, since a record cannot start inside another, and
        // WriteTypeDetails only looks their ids up.
        Introduce(definition.library);
        for (const Member& member : definition.members) Introduce(member.type.library);
        const bool isSystem = definition.library == SystemLibrary;
        BeginRecord(isSystem ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes, id);
        WriteString(definition.name);
        WriteInt(static_cast<int>(definition.members.size()));
        // Written column by column: the names, then the kinds, then the details, which some kinds
        // leave out.
        for (const Member& member : definition.members) WriteString(member.name);
        for (const Member& member : definition.members) WriteByte(member.type.kind);
        for (const Member& member : definition.members) WriteTypeDetails(member.type);
        if (!isSystem) WriteInt(libraryIds_[definition.library]);
    }

    // More than one dimension outweighs `isJagged`. Lower bounds count as an offset even if they
    // are all 0.
    static ArrayShape ShapeOf(const Array& array) {
        using enum ArrayShape;
        const bool isOffset = !array.lowerBounds.empty();
        if (array.lengths.size() > 1) return isOffset ? RectangularOffset : Rectangular;
        if (array.isJagged) return isOffset ? JaggedOffset : Jagged;
        return isOffset ? SingleOffset : Single;
    }

    static RecordType RecordOf(const Array& array) {
        if (ShapeOf(array) != ArrayShape::Single) return RecordType::BinaryArray;
        switch (array.elementType.kind) {
            case Type::Kind::Primitive: return RecordType::ArraySinglePrimitive;
            case Type::Kind::String: return RecordType::ArraySingleString;
            case Type::Kind::Object: return RecordType::ArraySingleObject;
            default: return RecordType::BinaryArray;
        }
    }

    void WriteRecord(const Array& array, int id) {
        Introduce(array.elementType.library);
        const RecordType record = RecordOf(array);
        BeginRecord(record, id);
        if (record == RecordType::BinaryArray) {
            WriteByte(ShapeOf(array));
            WriteInt(static_cast<int>(array.lengths.size()));
            for (const int length : array.lengths) WriteInt(length);
            for (const int bound : array.lowerBounds) WriteInt(bound);
            WriteByte(array.elementType.kind);
        } else {
            WriteInt(array.lengths.front());
        }
        // Adds the primitive's type to an ArraySinglePrimitive, and nothing to the string and
        // object records, which imply theirs.
        WriteTypeDetails(array.elementType);
        for (const Value& value : array.values) WriteValue(value, array.elementType);
    }

    void WriteValue(const Value& value, const Type& declared) {
        if (const auto* nulls = std::get_if<Nulls>(&value)) {
            WriteNulls(nulls->count);
        } else if (const auto* reference = std::get_if<Reference>(&value)) {
            WriteReference(*reference);
        } else if (const auto* primitive = std::get_if<Primitive>(&value)) {
            BeginPrimitive(primitive->type, declared);
            // The lowest byte is the first one written, and it tells the size of a Char: 0xA9C3
            // goes out as the two bytes C3 A9.
            WriteBits(primitive->bits, SizeOf(primitive->type, primitive->bits));
        } else {
            BeginPrimitive(PrimitiveType::Decimal, declared);
            WriteString(std::get<Decimal>(value).digits);
        }
    }

    // A slot declared primitive holds the bare value. Elsewhere a record mark and the type go
    // first, so an Int32 takes six bytes in an Object slot instead of four.
    void BeginPrimitive(PrimitiveType type, const Type& declared) {
        if (declared.kind == Type::Kind::Primitive) return;
        WriteByte(RecordType::MemberPrimitiveTyped);
        WriteByte(type);
    }

    // Picks the shortest form: one byte for a single null, two for up to 255, five from 256 on,
    // which no longer fits the one-byte count.
    void WriteNulls(int count) {
        if (count == 1) {
            WriteByte(RecordType::ObjectNull);
        } else if (count >= 256) {
            WriteByte(RecordType::ObjectNullMultiple);
            WriteInt(count);
        } else {
            WriteByte(RecordType::ObjectNullMultiple256);
            WriteByte(count);
        }
    }

    void WriteReference(Reference reference) {
        const Object& object = graph_.objects[reference.object];
        const auto* instance = std::get_if<Instance>(&object);
        int& id = objectIds_[reference.object];
        if (instance && instance->isValueType) {
            // The id is not stored in `objectIds_`, so a value type is written out again, under a
            // new id, for each reference to it.
            WriteRecord(*instance, -++lastId_);
        } else if (id == 0 && std::holds_alternative<String>(object)) {
            // Must be set before WriteObject, which reads the id from the table. Later references
            // to the string then become a MemberReference.
            id = ++lastId_;
            WriteObject(reference);
        } else {
            BeginRecord(RecordType::MemberReference, Enqueue(reference));
        }
    }

    const Graph& graph_;
    std::string& bytes_;
    List<Reference> pending_;  ///< Objects in the order they are to be written, from the first written.
    // Objects and libraries share this counter, so that no two ids clash. With a root whose class
    // is from a library, the root gets 1, the library 2, a string in its first member 3 and a
    // value type in the second -4.
    int lastId_ = 0;
    // The stream's ids by the graph's indices; 0 until given.
    List<int> objectIds_;
    List<int> classIds_;
    List<int> libraryIds_;
};

}  // namespace

std::string Serialize(const Graph& graph) {
    std::string bytes;
    Serialize(graph, bytes, std::pmr::get_default_resource());
    return bytes;
}

void Serialize(const Graph& graph, std::string& bytes, std::pmr::memory_resource* memory) {
    Serializer(graph, bytes, memory).Run();
}

}  // namespace engine::nrbf
