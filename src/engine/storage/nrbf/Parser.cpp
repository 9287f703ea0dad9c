/*
 * Reads a stream front to back, once, into a graph. `Run` takes the header and then one top-level
 * record after another; `ReadObject` reads the body of each, whose members or elements come from
 * `ReadValue`, which calls `ReadObject` again for objects written in place. The stream names
 * objects, classes and libraries by ids, and three maps turn these into indexes into the graph's
 * lists. References may come before the objects they mean, so whether all of them exist is checked
 * at the end.
 */
#include "engine/storage/nrbf/Parser.h"

#include <algorithm>
#include <limits>
#include <map>

#include <fmt/core.h>

#include "engine/storage/nrbf/Wire.h"

namespace engine::nrbf {
namespace {

// Bounds the recursion from `ReadObject` through `ReadValue` and back, and with it the use of the
// stack. Top-level objects have depth 0.
constexpr int MaxNesting = 64;
constexpr int MaxRank = 32;

/// Nothing is ever reserved from a count: containers grow by one for each item whose bytes have really been read.
class Parser {
public:
    Parser(std::string_view bytes, std::span<const Class> knownClasses) : bytes_(bytes), knownClasses_(knownClasses) {}

    Graph Run() {
        if (ReadByte<RecordType>() != RecordType::SerializedStreamHeader) Fail("no stream header");
        // The root is mentioned before its record is read, so it gets the first place in the
        // graph. Being an ordinary reference, it must also turn up as an object before the end.
        graph_.root = ReferenceTo(ReadInt());
        ReadInt();  // The id of the headers, which only remote calls have.
        if (ReadInt() != MajorVersion || ReadInt() != MinorVersion) Fail("unknown version");

        for (RecordType record; (record = NextRecord()) != RecordType::MessageEnd;) ReadObject(record, 0);

        for (const auto& [id, entry] : objects_) {
            if (!entry.isDefined) Fail(fmt::format("object {} is missing", id));
            if (auto* instance = std::get_if<Instance>(&graph_.objects[entry.index])) {
                // A value type has a negative id and stands only where its owner holds it.
                // `ReadObject` does not mark an object written in place as referenced, so one
                // reference elsewhere is enough to make it an object of its own.
                instance->isValueType = id < 0 && !entry.isReferenced;
            }
        }
        return std::move(graph_);
    }

private:
    struct ObjectEntry {
        std::size_t index = 0;
        bool isDefined = false;
        bool isReferenced = false;
    };

    [[noreturn]] void Fail(std::string_view problem) const {
        throw FormatError(fmt::format("{} at byte {}", problem, position_));
    }

    std::string_view Take(std::uint64_t size) {
        // The position never passes the end, so the subtraction cannot wrap, while adding a huge
        // `size` to the position could.
        if (size > bytes_.size() - position_) Fail("unexpected end");
        position_ += size;
        return bytes_.substr(position_ - size, size);
    }

    template <class T = std::uint8_t>
    T ReadByte() {
        // For an enumeration the result may be a number that no enumerator has, so callers have to
        // check it.
        return static_cast<T>(Take(1).front());
    }

    std::uint64_t ReadBits(int size) {
        std::uint64_t bits = 0;
        // The first byte is the lowest: 01 02 gives 0x0201. A size of 0 reads nothing and gives 0.
        for (int i = 0; i < size; ++i) bits |= std::uint64_t{ReadByte()} << 8 * i;
        return bits;
    }

    int ReadInt() { return static_cast<int>(ReadBits(4)); }

    int ReadCount() {
        const int count = ReadInt();
        if (count < 0) Fail("negative length");
        return count;
    }

    String ReadString() {
        std::uint64_t size = 0;
        for (int group = 0; group < 5; ++group) {
            const std::uint64_t byte = ReadByte();
            // Each byte carries seven bits, the lowest group first, and a high bit that says
            // whether another follows: AC 02 is 0x2C + (2 << 7) = 300. Five groups make 35 bits at
            // most, and `Take` refuses a size beyond the end.
            size |= (byte & 0x7f) << 7 * group;
            if (byte < 0x80) return String(Take(size));
        }
        Fail("malformed string length");
    }

    PrimitiveType ReadPrimitiveType() {
        const auto type = ReadByte<PrimitiveType>();
        // A size of 0 marks an unknown type. A decimal is let through because it is stored as a
        // string and has no size of its own.
        if (type != PrimitiveType::Decimal && SizeOf(type, 0) == 0) Fail("unknown primitive type");
        return type;
    }

    Value ReadPrimitive(PrimitiveType type) {
        if (type == PrimitiveType::Decimal) return Decimal{ReadString()};
        // The first byte is read alone because the size of a character depends on it. The rest
        // goes above it: an `Int32` of 05 01 00 00 is 5 | 1 << 8 = 261.
        const std::uint8_t first = ReadByte();
        const int size = SizeOf(type, first);
        if (size == 0) Fail("malformed character");
        return Primitive{type, first | ReadBits(size - 1) << 8};
    }

    LibraryIndex ReadLibraryId() {
        const auto found = libraries_.find(ReadInt());
        if (found == libraries_.end()) Fail("unknown library");
        return found->second;
    }

    /// The details that follow a kind.
    Type ReadType(Type::Kind kind) {
        using enum Type::Kind;
        if (kind > PrimitiveArray) Fail("unknown member type");
        Type type{.kind = kind};
        if (kind == Primitive || kind == PrimitiveArray) type.primitive = ReadPrimitiveType();
        if (kind == SystemClass || kind == Class) type.className = ReadString();
        if (kind == Class) type.library = ReadLibraryId();
        return type;
    }

    /// Takes in the libraries that may stand before any record.
    RecordType NextRecord() {
        RecordType record;
        while ((record = ReadByte<RecordType>()) == RecordType::BinaryLibrary) {
            // The index is the one that the next line fills. It starts at 1, as the graph already
            // has the system library.
            libraries_[ReadInt()] = graph_.libraries.size();
            graph_.libraries.push_back(ReadString());
        }
        return record;
    }

    /// An id gets its place in the graph at its first mention, which may come before its record.
    ObjectEntry& EntryOf(int id) {
        const auto [entry, isNew] = objects_.try_emplace(id, ObjectEntry{.index = graph_.objects.size()});
        // An empty string holds the place until the object is read, so that the index is valid
        // from now on.
        if (isNew) graph_.objects.emplace_back();
        return entry->second;
    }

    Reference ReferenceTo(int id) {
        ObjectEntry& entry = EntryOf(id);
        entry.isReferenced = true;
        return {entry.index};
    }

    Reference ReadObject(RecordType record, int depth) {
        if (depth > MaxNesting) Fail("objects nested too deeply");
        const int id = ReadInt();
        // The reference stays good while nested objects add entries, since a `std::map` does not
        // move its elements.
        ObjectEntry& entry = EntryOf(id);
        if (entry.isDefined) Fail(fmt::format("object {} is defined twice", id));
        // Set before the body is read, so that an object nested in itself under the same id is
        // refused. A mere reference back to it, as in a cycle, is fine.
        entry.isDefined = true;
        // Nested objects may make the list grow and move, so the place is looked up only when the
        // body is complete.
        Object object = ReadBody(record, id, depth);
        graph_.objects[entry.index] = std::move(object);
        return {entry.index};
    }

    Object ReadBody(RecordType record, int id, int depth) {
        using enum RecordType;
        switch (record) {
            case BinaryObjectString: return ReadString();
            case ClassWithId: {
                const auto found = classes_.find(ReadInt());
                if (found == classes_.end()) Fail("unknown class");
                // This object's id now names the class as well, so a later record can refer to
                // either object.
                return ReadInstance(classes_[id] = found->second, depth);
            }
            case SystemClassWithMembers:
            case ClassWithMembers:
            case SystemClassWithMembersAndTypes:
            case ClassWithMembersAndTypes:
                graph_.classes.push_back(ReadClass(record));
                // The class is registered before any value is read, so an object nested in the
                // first instance can already use it by id.
                return ReadInstance(classes_[id] = graph_.classes.size() - 1, depth);
            case BinaryArray: return ReadElements(ReadArrayShape(), depth);
            case ArraySinglePrimitive:
            case ArraySingleObject:
            case ArraySingleString: {
                // The element type is `Object` unless changed below, and then each element is a
                // record. So are strings; only primitives follow one another bare.
                Array array;
                array.lengths.push_back(ReadCount());
                if (record == ArraySinglePrimitive) array.elementType = ReadType(Type::Kind::Primitive);
                if (record == ArraySingleString) array.elementType.kind = Type::Kind::String;
                return ReadElements(std::move(array), depth);
            }
            default: Fail(fmt::format("unexpected record of type {}", static_cast<int>(record)));
        }
    }

    Class ReadClass(RecordType record) {
        using enum RecordType;
        Class result{.name = ReadString()};
        for (int left = ReadCount(); left > 0; --left) result.members.push_back({.name = ReadString()});
        if (record == SystemClassWithMembersAndTypes || record == ClassWithMembersAndTypes) {
            // The stream has the kinds of all members first and then the details of all, hence two
            // passes; the kind waits in the member in between.
            for (Member& member : result.members) member.type.kind = ReadByte<Type::Kind>();
            for (Member& member : result.members) member.type = ReadType(member.type.kind);
        } else {
            FillInPrimitiveTypes(result);
        }
        if (record == ClassWithMembers || record == ClassWithMembersAndTypes) result.library = ReadLibraryId();
        return result;
    }

    void FillInPrimitiveTypes(Class& untyped) const {
        const auto known = std::ranges::find(knownClasses_, PlainName(untyped.name),
                                             [](const Class& candidate) { return PlainName(candidate.name); });
        // Members that stay without a known primitive type keep the kind `Object`, which makes
        // `ReadValue` expect a record for each.
        if (known == knownClasses_.end()) return;
        for (Member& member : untyped.members) {
            const auto found = std::ranges::find(known->members, member.name, &Member::name);
            if (found != known->members.end() && found->type.kind == Type::Kind::Primitive) member.type = found->type;
        }
    }

    Instance ReadInstance(std::size_t classIndex, int depth) {
        Instance instance{.classIndex = classIndex};
        // Reading a value may add classes and so move this one; hence it is looked up anew each time.
        const auto members = [&]() -> const List<Member>& { return graph_.classes[classIndex].members; };
        // A run of nulls fills several slots with one value: five members may be a value, a run of
        // three and a value. `ReadValue` is told how many slots are left, so the count ends
        // exactly at the number of members.
        for (std::size_t slot = 0; slot < members().size(); slot += SlotsOf(instance.values.back())) {
            instance.values.push_back(ReadValue(members()[slot].type, members().size() - slot, depth));
        }
        return instance;
    }

    Array ReadArrayShape() {
        using enum ArrayShape;
        const auto shape = ReadByte<ArrayShape>();
        const int rank = ReadCount();
        if (shape > RectangularOffset || rank == 0 || rank > MaxRank) Fail("unknown array shape");
        Array array{.isJagged = shape == Jagged || shape == JaggedOffset};
        for (int i = 0; i < rank; ++i) array.lengths.push_back(ReadCount());
        // Shapes from `SingleOffset` on carry lower bounds, after all the lengths.
        for (int i = 0; i < rank && shape >= SingleOffset; ++i) array.lowerBounds.push_back(ReadInt());
        array.elementType = ReadType(ReadByte<Type::Kind>());
        return array;
    }

    Array ReadElements(Array array, int depth) {
        std::int64_t left = 1;
        for (const int length : array.lengths) {
            left *= length;
            // Checked after each factor: both sides of a product are below 2^31, so 64 bits always
            // hold it. A length of 0 leaves nothing to read.
            if (left > std::numeric_limits<int>::max()) Fail("array too long");
        }
        while (left > 0) {
            const Value& value = array.values.emplace_back(ReadValue(array.elementType, left, depth));
            // A character array of length 3 may hold one plain and one four-byte character, hence
            // two values. A four-byte one in the last place takes `left` to -1, which ends the
            // loop too.
            left -= IsSurrogatePair(value) ? 2 : SlotsOf(value);
        }
        return array;
    }

    /// The length of a character array counts UTF-16 units, of which a four-byte character makes two.
    static bool IsSurrogatePair(const Value& value) {
        const auto* primitive = std::get_if<Primitive>(&value);
        return primitive && primitive->type == PrimitiveType::Char && SequenceSize(primitive->bits) == 4;
    }

    Value ReadValue(const Type& type, std::size_t slotsLeft, int depth) {
        using enum RecordType;
        // `type` may lie in the graph's classes, which nested objects can move, so it must not be
        // used once `ReadObject` has been called.
        if (type.kind == Type::Kind::Primitive) return ReadPrimitive(type.primitive);
        switch (const RecordType record = NextRecord()) {
            case MemberPrimitiveTyped: return ReadPrimitive(ReadPrimitiveType());
            case MemberReference: return ReferenceTo(ReadInt());
            case ObjectNull: return Nulls{};
            case ObjectNullMultiple256:
            case ObjectNullMultiple: {
                const int count = record == ObjectNullMultiple ? ReadCount() : ReadByte();
                // A run of none would fill no slot, and one that is too long would reach past the
                // members or the end of the array.
                if (count == 0 || static_cast<std::size_t>(count) > slotsLeft) Fail("wrong number of nulls");
                return Nulls{count};
            }
            default: return ReadObject(record, depth + 1);
        }
    }

    std::string_view bytes_;
    std::size_t position_ = 0;
    std::span<const Class> knownClasses_;
    Graph graph_;
    // By the stream's ids.
    std::map<int, ObjectEntry> objects_;
    // By the id of any object of the class, not by one of the class itself.
    std::map<int, std::size_t> classes_;
    std::map<int, LibraryIndex> libraries_;
};

}  // namespace

// The graph has its own copies of all names and texts, so neither argument needs to outlive the
// call.
Graph Parse(std::string_view bytes, std::span<const Class> knownClasses) {
    return Parser(bytes, knownClasses).Run();
}

}  // namespace engine::nrbf
