#pragma once

#include <cstdint>
#include <memory_resource>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

/// The [MS-NRBF] binary format. `Nrbf.h` is the way in for records; this header is a stream's contents as plain data.
///
/// A graph's strings and lists take their memory from a `std::pmr::memory_resource`: the heap unless they are given
/// another, as the writer of records gives its own, which it keeps from one write to the next.
namespace engine::nrbf {

using String = std::pmr::string;
template <class T>
using List = std::pmr::vector<T>;

/// Bytes that are not a well-formed stream, or a graph that does not fit the record asked for.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Numbered as in the format.
enum class PrimitiveType : std::uint8_t {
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

/// An index into `Graph::libraries`.
using LibraryIndex = std::size_t;
inline constexpr LibraryIndex SystemLibrary = 0;

/// The declared type of a member or of an array's elements.
struct Type {
    /// Numbered as in the format.
    enum class Kind : std::uint8_t {
        Primitive,
        String,
        Object,
        SystemClass,
        Class,
        ObjectArray,
        StringArray,
        PrimitiveArray,
    };

    Kind kind = Kind::Object;
    PrimitiveType primitive = PrimitiveType::Int32;  ///< For `Primitive` and `PrimitiveArray`.
    String className;                                ///< For `SystemClass` and `Class`.
    LibraryIndex library = SystemLibrary;            ///< For `Class`.
};

struct Member {
    String name;
    Type type;
};

struct Class {
    String name;
    LibraryIndex library = SystemLibrary;
    List<Member> members;
};

/// A run of nulls. It stays one value however long it is, so that its length costs no memory.
struct Nulls {
    int count = 1;
};

/// Any primitive but a decimal.
struct Primitive {
    PrimitiveType type = PrimitiveType::Int32;
    std::uint64_t bits = 0;  ///< The bytes of the stream, the first one lowest; UTF-8 for a `Char`.
};

struct Decimal {
    String digits;
};

struct Reference {
    std::size_t object = 0;  ///< An index into `Graph::objects`.
};

using Value = std::variant<Nulls, Primitive, Decimal, Reference>;

/// How many members or elements the value stands for.
inline int SlotsOf(const Value& value) {
    const Nulls* nulls = std::get_if<Nulls>(&value);
    return nulls ? nulls->count : 1;
}

struct Instance {
    std::size_t classIndex = 0;  ///< An index into `Graph::classes`.
    List<Value> values;          ///< In the order of the class's members.
    bool isValueType = false;    ///< Stored inside its one owner rather than as an object of its own.
};

struct Array {
    Type elementType;
    List<int> lengths;      ///< One for each dimension.
    List<int> lowerBounds;  ///< One for each dimension, or none when they all start at 0.
    List<Value> values;     ///< Row by row.
    bool isJagged = false;
};

using Object = std::variant<String, Instance, Array>;

/// Objects point at each other by index, so sharing and cycles need no care when a graph is copied or destroyed.
struct Graph {
    explicit Graph(std::pmr::memory_resource* memory = std::pmr::get_default_resource())
        : libraries({String(memory)}, memory), classes(memory), objects(memory) {}

    List<String> libraries;  ///< The first is the system library, which has no name.
    List<Class> classes;
    List<Object> objects;
    Reference root;
};

/// A class name without the libraries of its type arguments: "List`1[[Hero, Game, Version=1]]" is "List`1[[Hero]]".
std::string PlainName(std::string_view className);

}  // namespace engine::nrbf
