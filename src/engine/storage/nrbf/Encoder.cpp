#include "engine/storage/nrbf/Encoder.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/base/Log.h"

namespace engine::nrbf {
namespace {

constexpr std::string_view SystemLibraryName =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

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

bool IsPrime(int number) {
    for (int divisor = 2; divisor <= number / divisor; ++divisor) {
        if (number % divisor == 0) return false;
    }
    return true;
}

}  // namespace

Encoder::Encoder(std::string_view library, Mode mode) : mode_(mode) {
    graph_.libraries.emplace_back(library);
}

Type Encoder::Generic(std::string_view name, std::initializer_list<Type> arguments) const {
    std::string list;
    for (const Type& argument : arguments) {
        const std::string_view library =
            argument.library == SystemLibrary ? SystemLibraryName : graph_.libraries[argument.library];
        list += fmt::format("{}[{}, {}]", list.empty() ? "" : ",", NameOf(argument), library);
    }
    return {.kind = Type::Kind::SystemClass, .className = fmt::format("{}`{}[{}]", name, arguments.size(), list)};
}

Type Encoder::ArrayOf(Type element) {
    switch (element.kind) {
        case Type::Kind::Primitive: element.kind = Type::Kind::PrimitiveArray; break;
        case Type::Kind::String: element.kind = Type::Kind::StringArray; break;
        default: element.className += "[]";
    }
    return element;
}

int Encoder::HashSizeFor(int entries) {
    int size = 0;
    while (size < entries) {
        size = std::max(3, 2 * size + 1);
        while (!IsPrime(size)) size += 2;
    }
    return size;
}

Reference Encoder::Add(Object object) {
    graph_.objects.push_back(std::move(object));
    return {graph_.objects.size() - 1};
}

Reference Encoder::AddString(std::string text) {
    return Add(std::move(text));
}

Reference Encoder::AddArray(Type element, std::vector<Value> values) {
    const int length = static_cast<int>(values.size());
    return Add(Array{.elementType = std::move(element), .lengths = {length}, .values = std::move(values)});
}

Reference Encoder::AddInstance(const Type& type, std::vector<Field> fields, bool isValueType) {
    // The count matters too: an empty dictionary has a member less than a filled one of the same class.
    const auto found = std::ranges::find_if(graph_.classes, [&](const Class& candidate) {
        return candidate.name == type.className && candidate.members.size() == fields.size();
    });
    Instance instance{.classIndex = static_cast<std::size_t>(found - graph_.classes.begin()),
                      .isValueType = isValueType};
    if (found == graph_.classes.end()) {
        Class& added = graph_.classes.emplace_back(Class{.name = type.className, .library = type.library});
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
