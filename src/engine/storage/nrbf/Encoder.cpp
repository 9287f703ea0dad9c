/*
 * Builds a graph from the bottom up: codecs make types, add strings, arrays and instances, and get
 * back references to put into the values of the objects around them. Classes are not declared
 * apart; the first instance of a class adds it, and later ones share it. `Finish` sets the root
 * and gives the graph away, which ends the use of the encoder.
 */
#include "engine/storage/nrbf/Encoder.h"

#include <algorithm>
#include <iterator>

#include <fmt/core.h>

#include "engine/base/Log.h"

namespace engine::nrbf {
namespace {

// The graph's system library has an empty name, so type arguments that come from it are spelled
// out with this one.
constexpr std::string_view SystemLibraryName =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// The result may point into `type` and must not outlive it.
std::string_view NameOf(const Type& type) {
    if (type.kind == Type::Kind::String) return "System.String";
    if (type.kind != Type::Kind::Primitive) return type.className;
    switch (type.primitive) {
        case PrimitiveType::Boolean: return "System.Boolean";
        case PrimitiveType::Int32: return "System.Int32";
        case PrimitiveType::Int64: return "System.Int64";
        case PrimitiveType::Single: return "System.Single";
        case PrimitiveType::Double: return "System.Double";
        default: Log::Fatal("no codec has this primitive type");
    }
}

// Dividing instead of squaring the divisor keeps the test from overflowing. Numbers below 2 would
// count as prime, but the one caller starts at 3.
bool IsPrime(int number) {
    for (int divisor = 2; divisor <= number / divisor; ++divisor) {
        if (number % divisor == 0) return false;
    }
    return true;
}

}  // namespace

Encoder::Encoder(std::string_view library, Mode mode, std::pmr::memory_resource* memory) : graph_(memory), mode_(mode) {
    // The graph starts with the system library at index 0, so this one lands at 1, which is
    // `OwnLibrary`.
    graph_.libraries.emplace_back(library);
}

Type Encoder::Generic(std::string_view name, std::initializer_list<Type> arguments) const {
    Type type{.kind = Type::Kind::SystemClass, .className = String(memory())};
    const auto out = std::back_inserter(type.className);
    fmt::format_to(out, "{}`{}[", name, arguments.size());
    for (const Type& argument : arguments) {
        const std::string_view library =
            argument.library == SystemLibrary ? SystemLibraryName : graph_.libraries[argument.library];
        fmt::format_to(out, "{}[{}, {}]", &argument == arguments.begin() ? "" : ",", NameOf(argument), library);
    }
    type.className += ']';
    return type;
}

Type Encoder::Named(std::string_view name) const {
    return {.kind = Type::Kind::Class, .className = String(name, memory()), .library = OwnLibrary};
}

Type Encoder::ArrayOf(const Type& element) const {
    // A primitive or string array is told by its kind alone. For a class the kind and library stay
    // and the name changes, as from "Hero" to "Hero[]".
    Type array = Copy(element);
    switch (array.kind) {
        case Type::Kind::Primitive: array.kind = Type::Kind::PrimitiveArray; break;
        case Type::Kind::String: array.kind = Type::Kind::StringArray; break;
        default: array.className += "[]";
    }
    return array;
}

Type Encoder::Copy(const Type& type) const {
    // Spelled out because a plain copy of a `std::pmr::string` takes its memory from the default
    // resource, not from that of its source.
    return {.kind = type.kind,
            .primitive = type.primitive,
            .className = String(type.className, memory()),
            .library = type.library};
}

int Encoder::HashSizeFor(int entries) {
    int size = 0;
    while (size < entries) {
        // Doubling plus one keeps the size odd, so steps of two pass over no prime. For 8 entries
        // it goes 3, 7, then 15, which is not prime, and ends at 17.
        size = std::max(3, 2 * size + 1);
        while (!IsPrime(size)) size += 2;
    }
    return size;
}

Reference Encoder::Add(Object object) {
    graph_.objects.push_back(std::move(object));
    return {graph_.objects.size() - 1};
}

Reference Encoder::AddString(std::string_view text) {
    return Add(String(text, memory()));
}

Reference Encoder::AddArray(const Type& element, List<Value> values) {
    // Each value counts as one element, so a run of more than one null must not be among them.
    const int length = static_cast<int>(values.size());
    return Add(Array{.elementType = Copy(element),
                     .lengths = List<int>({length}, memory()),
                     .lowerBounds = List<int>(memory()),
                     .values = std::move(values)});
}

Reference Encoder::AddInstance(const Type& type, List<Field> fields, bool isValueType) {
    // The count matters too: an empty dictionary has a member less than a filled one of the same class.
    const auto found = std::ranges::find_if(graph_.classes, [&](const Class& candidate) {
        return candidate.name == type.className && candidate.members.size() == fields.size();
    });
    // When the class is new, `found` is the end and this is the index that the class is about to
    // get. It must be worked out before the list grows, which makes `found` invalid.
    Instance instance{.classIndex = static_cast<std::size_t>(found - graph_.classes.begin()),
                      .values = List<Value>(memory()),
                      .isValueType = isValueType};
    instance.values.reserve(fields.size());
    if (found == graph_.classes.end()) {
        Class& added = graph_.classes.emplace_back(Class{
            .name = String(type.className, memory()), .library = type.library, .members = List<Member>(memory())});
        added.members.reserve(fields.size());
        // Only the first instance gives the class its members; names and types of later fields are
        // dropped, so they must come in the same order. Moved strings keep the memory resource
        // that they were made with.
        for (Field& field : fields) added.members.push_back(std::move(field.member));
    }
    for (Field& field : fields) instance.values.push_back(std::move(field.value));
    return Add(std::move(instance));
}

Graph Encoder::Finish(Reference root) && {
    graph_.root = root;
    return std::move(graph_);
}

}  // namespace engine::nrbf
