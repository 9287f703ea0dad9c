/*
 * Parses a stream into a graph once, in the constructor, and then hands out its values by type. A
 * codec starts at the root, asks for an instance or an array, and passes the values found there
 * back in to go one level deeper. Texts, instances and arrays are looked up through references
 * into the graph and paid for from one budget each time they are handed out, so an object shared a
 * thousand times costs a thousand times its size. The views, references and pointers returned lead
 * into the graph and must not outlive the decoder.
 */
#include "engine/storage/nrbf/Decoder.h"

#include <algorithm>
#include <bit>

#include <fmt/core.h>

#include "engine/storage/nrbf/Parser.h"

namespace engine::nrbf {
namespace {

// A member, an element or a character costs one. Without sharing and runs of nulls each takes a byte or more.
constexpr std::size_t BaseBudget = 20'000;
constexpr std::size_t BudgetPerByte = 2;

[[noreturn]] void Expected(std::string_view description) {
    throw FormatError(fmt::format("expected {}", description));
}

/// Writers that leave out member types differ on whether primitives are then bare or tell their own type.
Graph ParseEitherWay(std::string_view bytes, std::span<const Class> knownClasses) {
    // The known classes make untyped primitive members be read bare. If that does not parse, the
    // second attempt expects a record in front of each such member instead, and its error is the
    // one that callers see.
    try {
        return Parse(bytes, knownClasses);
    } catch (const FormatError&) {
        return Parse(bytes);
    }
}

const Primitive* AsPrimitive(const Value& value, PrimitiveType type) {
    const auto* primitive = std::get_if<Primitive>(&value);
    return primitive && primitive->type == type ? primitive : nullptr;
}

std::optional<std::int64_t> IntegerOf(const Value& value) {
    using enum PrimitiveType;
    const auto* primitive = std::get_if<Primitive>(&value);
    if (!primitive) return std::nullopt;
    switch (primitive->type) {
        // The bits hold the stream's bytes with zeros above them, so a signed type must be
        // narrowed first to get its sign back: an `Int16` of 0xFFFE is 65534 as bits and -2 after
        // the cast.
        case SByte: return static_cast<std::int8_t>(primitive->bits);
        case Int16: return static_cast<std::int16_t>(primitive->bits);
        case Int32: return static_cast<std::int32_t>(primitive->bits);
        case Byte:
        case UInt16:
        case UInt32:
        case Int64: return static_cast<std::int64_t>(primitive->bits);
        default: return std::nullopt;
    }
}

}  // namespace

Decoder::Decoder(std::string_view bytes, std::span<const Class> knownClasses)
    : graph_(ParseEitherWay(bytes, knownClasses)), budget_(BaseBudget + BudgetPerByte * bytes.size()) {}

std::string_view Decoder::rootClassName() const {
    const auto* instance = std::get_if<Instance>(&graph_.objects[graph_.root.object]);
    return instance ? graph_.classes[instance->classIndex].name : std::string_view();
}

void Decoder::Spend(std::size_t work) {
    // Compared before subtracting, because the budget is unsigned and would wrap round to a huge
    // number.
    if (work > budget_) throw FormatError("holds more than a file of its size can");
    budget_ -= work;
}

template <class T>
const T& Decoder::As(const Value& value, std::string_view description) const {
    const auto* reference = std::get_if<Reference>(&value);
    // Only a reference can lead to an object, so a null or a primitive fails here just as an
    // object of another kind does.
    const T* object = reference ? std::get_if<T>(&graph_.objects[reference->object]) : nullptr;
    if (!object) Expected(description);
    return *object;
}

bool Decoder::AsBool(const Value& value) {
    const Primitive* primitive = AsPrimitive(value, PrimitiveType::Boolean);
    if (!primitive) Expected("true or false");
    return primitive->bits != 0;
}

std::int64_t Decoder::AsInteger(const Value& value, std::int64_t min, std::int64_t max) {
    const std::optional<std::int64_t> number = IntegerOf(value);
    if (!number || *number < min || *number > max) Expected("a whole number that fits");
    return *number;
}

double Decoder::AsReal(const Value& value) {
    if (const Primitive* wide = AsPrimitive(value, PrimitiveType::Double)) return std::bit_cast<double>(wide->bits);
    const Primitive* narrow = AsPrimitive(value, PrimitiveType::Single);
    if (!narrow) Expected("a real number");
    return std::bit_cast<float>(static_cast<std::uint32_t>(narrow->bits));
}

std::string_view Decoder::AsString(const Value& value) {
    const auto& text = As<String>(value, "a text");
    Spend(text.size());
    return text;
}

const Instance& Decoder::AsInstance(const Value& value, std::string_view className) {
    const auto& instance = As<Instance>(value, className);
    const std::string_view actual = graph_.classes[instance.classIndex].name;
    // A generic class goes on with a backtick after its plain name: "List" accepts "List`1[[...]]"
    // but not "ListNode". The character after the prefix is read only when the names differ, and
    // then `actual` is the longer one.
    if (!actual.starts_with(className) || (actual != className && actual[className.size()] != '`')) Expected(className);
    Spend(instance.values.size());
    return instance;
}

const Value* Decoder::Find(const Instance& instance, std::string_view member) const {
    const List<Member>& members = graph_.classes[instance.classIndex].members;
    std::size_t slot = 0;
    for (const Value& value : instance.values) {
        // A run of nulls covers several members with one value, so `slot` is counted apart from
        // the values: after one value and a run of three, the next value belongs to `members[4]`.
        if (!std::holds_alternative<Nulls>(value) && members[slot].name == member) return &value;
        slot += SlotsOf(value);
    }
    return nullptr;
}

std::vector<const Value*> Decoder::Elements(const Value& value, std::optional<int> count) {
    const auto& array = As<Array>(value, "an array");
    // There is at least one length to take, as the parser refuses an array without dimensions.
    const int wanted = count.value_or(array.lengths.front());
    if (array.lengths.size() != 1 || wanted < 0 || wanted > array.lengths.front()) {
        Expected(fmt::format("a row of {} elements", wanted));
    }
    // Paid before the list is built, since a few bytes of nulls can stand for a huge number of
    // elements.
    Spend(wanted);
    std::vector<const Value*> elements;
    for (const Value& element : array.values) {
        const int missing = wanted - static_cast<int>(elements.size());
        if (missing == 0) break;
        // A run is spread out to one null pointer per element and cut off at the wanted count:
        // with 3 wanted, a value and a run of five nulls give the value and two null pointers.
        elements.insert(elements.end(), std::min(SlotsOf(element), missing),
                        std::holds_alternative<Nulls>(element) ? nullptr : &element);
    }
    return elements;
}

}  // namespace engine::nrbf
