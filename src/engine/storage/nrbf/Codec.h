/*
 * Turns C++ values into the records that an `Encoder` collects, and a `Decoder`'s values back into
 * C++, with the `Codec` specialisation chosen at compile time by type. Composite codecs call those
 * of their parts, so a map of vectors of records needs no code of its own. A class is laid out by
 * one free function, `Describe`, which is handed a `MemberWriter` or a `MemberReader` and calls
 * `Member` for its fields. On writing, parts are encoded before the object that holds them is
 * added; on reading, a `FormatError` gathers the member names on its way out.
 */
#pragma once

#include <bit>
#include <concepts>
#include <limits>
#include <map>
#include <utility>

#include "engine/storage/nrbf/Decoder.h"
#include "engine/storage/nrbf/Encoder.h"

namespace engine::nrbf {

/// How one C++ type is stored. Each specialisation has `TypeOf`, `Encode` and `Decode`; `Decode` never sees a null.
template <class T>
struct Codec;

/// The archive that `Describe` is given for writing.
class MemberWriter {
public:
    explicit MemberWriter(Encoder& encoder) : encoder_(encoder), fields_(encoder.memory()) {}

    template <class T>
    void Member(std::string_view name, const T& value) {
        Member(name, Codec<T>::TypeOf(encoder_), Codec<T>::Encode(encoder_, value));
    }
    /// `type` is in the encoder's memory.
    void Member(std::string_view name, Type type, Value value) {
        fields_.push_back({{String(name, encoder_.memory()), std::move(type)}, std::move(value)});
    }

    // Moves the fields out, so a writer finishes one object and is then spent.
    Reference FinishObject(const Type& type) { return encoder_.AddInstance(type, std::move(fields_)); }
    Reference FinishValueType(const Type& type) { return encoder_.AddInstance(type, std::move(fields_), true); }

private:
    Encoder& encoder_;
    List<Encoder::Field> fields_;
};

/// The archive that `Describe` is given for reading.
class MemberReader {
public:
    // Keeps references only, so the decoder and the decoded instance must outlive the reader.
    MemberReader(Decoder& decoder, const Value& value, std::string_view className)
        : decoder_(decoder), instance_(decoder.AsInstance(value, className)) {}

    const Value* Find(std::string_view name) const { return decoder_.Find(instance_, name); }

    // When `Find` gives null, the target keeps the value it had, so a default set beforehand
    // survives.
    template <class T>
    void Member(std::string_view name, T& target) {
        try {
            if (const Value* value = Find(name)) Codec<T>::Decode(decoder_, *value, target);
        } catch (const FormatError& error) {
            // Each level puts its name in front: an error in `x` inside `pos` reads `pos: x: ...`.
            throw FormatError(std::string(name) + ": " + error.what());
        }
    }

private:
    Decoder& decoder_;
    const Instance& instance_;
};

// `Bits` is the unsigned type of the same size, which `bit_cast` demands: 1.0f is stored as
// 0x3f800000 and the int -1 as 0xffffffff.
template <class T, PrimitiveType Stored, class Bits>
struct PrimitiveCodec {
    static Type TypeOf(const Encoder&) { return {.kind = Type::Kind::Primitive, .primitive = Stored}; }
    static Value Encode(Encoder&, T number) { return Primitive{Stored, std::bit_cast<Bits>(number)}; }
    static void Decode(Decoder&, const Value& value, T& number) {
        using Limits = std::numeric_limits<T>;
        // `bool` comes first because it also counts as `std::integral`.
        if constexpr (std::same_as<T, bool>) {
            number = Decoder::AsBool(value);
        } else if constexpr (std::integral<T>) {
            number = static_cast<T>(Decoder::AsInteger(value, Limits::min(), Limits::max()));
        } else {
            number = static_cast<T>(Decoder::AsReal(value));
        }
    }
};

// `Codec` itself is only declared, so a member of a type without a specialisation does not
// compile.
template <>
struct Codec<bool> : PrimitiveCodec<bool, PrimitiveType::Boolean, std::uint8_t> {};
template <>
struct Codec<int> : PrimitiveCodec<int, PrimitiveType::Int32, std::uint32_t> {};
template <>
struct Codec<std::int64_t> : PrimitiveCodec<std::int64_t, PrimitiveType::Int64, std::uint64_t> {};
template <>
struct Codec<float> : PrimitiveCodec<float, PrimitiveType::Single, std::uint32_t> {};
template <>
struct Codec<double> : PrimitiveCodec<double, PrimitiveType::Double, std::uint64_t> {};

template <>
struct Codec<std::string> {
    static Type TypeOf(const Encoder&) { return {.kind = Type::Kind::String}; }
    static Value Encode(Encoder& encoder, const std::string& text) { return encoder.AddString(text); }
    static void Decode(Decoder& decoder, const Value& value, std::string& text) { text = decoder.AsString(value); }
};

// Met by a type with a free function `ClassName` that argument-dependent lookup can find, most
// simply one in the type's own namespace.
template <class T>
concept Named = requires(const T& value) {
    { ClassName(value) } -> std::convertible_to<std::string_view>;
};

template <Named T>
struct NamedCodec {
    // The name is asked of a default value, so `ClassName` must depend on the type alone, and
    // `T{}` must be possible.
    static Type TypeOf(const Encoder& encoder) { return encoder.Named(ClassName(T{})); }
};

// The same `Describe` gives the names for writing and for reading, so a renamed member is no
// longer looked up under the name in older files.
template <Named T>
requires std::is_class_v<T>
struct Codec<T> : NamedCodec<T> {
    static Value Encode(Encoder& encoder, const T& record) {
        MemberWriter members(encoder);
        Describe(members, const_cast<T&>(record));  // One description serves both ways; this archive only looks.
        return members.FinishObject(Codec::TypeOf(encoder));
    }
    static void Decode(Decoder& decoder, const Value& value, T& record) {
        MemberReader members(decoder, value, ClassName(record));
        Describe(members, record);
    }
};

template <Named T>
requires std::is_enum_v<T>
struct Codec<T> : NamedCodec<T> {
    static_assert(std::same_as<std::underlying_type_t<T>, int>, "any 32-bit number in a file must be a valid value");

    static Value Encode(Encoder& encoder, T enumerator) {
        MemberWriter members(encoder);
        members.Member("value__", static_cast<int>(enumerator));
        return members.FinishValueType(Codec::TypeOf(encoder));
    }
    static void Decode(Decoder& decoder, const Value& value, T& enumerator) {
        // Starts from the present value, so an instance without `value__` leaves the enumerator as
        // it was.
        int number = static_cast<int>(enumerator);
        // An enumerator is also accepted as a bare number, though `Encode` writes the instance
        // form.
        if (std::holds_alternative<Primitive>(value)) {
            Codec<int>::Decode(decoder, value, number);
        } else {
            MemberReader(decoder, value, ClassName(enumerator)).Member("value__", number);
        }
        enumerator = static_cast<T>(number);
    }
};

// The same C++ pair has two stored shapes: this one for a pair in its own right, the next for an
// entry of a dictionary.
struct TupleForm {
    static constexpr std::string_view Name = "System.ValueTuple", First = "Item1", Second = "Item2";
};
struct DictionaryEntryForm {
    static constexpr std::string_view Name = "System.Collections.Generic.KeyValuePair", First = "key", Second = "value";
};

template <class A, class B, class Form>
struct PairCodec {
    static Type TypeOf(const Encoder& encoder) {
        return encoder.Generic(Form::Name, {Codec<A>::TypeOf(encoder), Codec<B>::TypeOf(encoder)});
    }
    static Value Encode(Encoder& encoder, const std::pair<A, B>& pair) {
        MemberWriter members(encoder);
        members.Member(Form::First, pair.first);
        members.Member(Form::Second, pair.second);
        return members.FinishValueType(TypeOf(encoder));
    }
    static void Decode(Decoder& decoder, const Value& value, std::pair<A, B>& pair) {
        MemberReader members(decoder, value, Form::Name);
        members.Member(Form::First, pair.first);
        members.Member(Form::Second, pair.second);
    }
};

template <class A, class B>
struct Codec<std::pair<A, B>> : PairCodec<A, B, TupleForm> {};

/// Adds a member that holds the elements as an array.
template <class Element, class ElementCodec>
void EncodeArray(Encoder& encoder, MemberWriter& members, std::string_view name, const auto& elements) {
    List<Value> values(encoder.memory());
    values.reserve(std::size(elements) + encoder.isSpecimen());
    // Elements of a map are `pair<const Key, Mapped>` and turn into a temporary `Element` here.
    for (const auto& element : elements) values.push_back(ElementCodec::Encode(encoder, element));
    // A specimen gets one default element more, so the element's codec runs even for an empty
    // container. The sizes leave it out: a list of three gives an array of four and a `_size` of
    // 3.
    if (encoder.isSpecimen()) values.push_back(ElementCodec::Encode(encoder, Element{}));
    const Type type = ElementCodec::TypeOf(encoder);
    members.Member(name, encoder.ArrayOf(type), encoder.AddArray(type, std::move(values)));
}

template <class T>
struct Codec<std::vector<T>> {
    static constexpr std::string_view Name = "System.Collections.Generic.List";

    static Type TypeOf(const Encoder& encoder) { return encoder.Generic(Name, {Codec<T>::TypeOf(encoder)}); }
    static Value Encode(Encoder& encoder, const std::vector<T>& list) {
        const int size = static_cast<int>(list.size());
        MemberWriter members(encoder);
        EncodeArray<T, Codec<T>>(encoder, members, "_items", list);
        members.Member("_size", size);
        members.Member("_version", size);  // Counts the changes made, as if the elements had been added one by one.
        return members.FinishObject(TypeOf(encoder));
    }
    static void Decode(Decoder& decoder, const Value& value, std::vector<T>& list) {
        MemberReader members(decoder, value, Name);
        int size = 0;
        members.Member("_size", size);
        list.clear();
        const Value* items = members.Find("_items");
        if (!items) return;
        // The array can be longer than the list, so `_size` goes along with it.
        for (const Value* item : decoder.Elements(*items, size)) {
            T element{};
            // A null keeps its place as a default element, so the later indices do not shift.
            if (item) Codec<T>::Decode(decoder, *item, element);
            list.push_back(std::move(element));
        }
    }
};

template <class Key, class Mapped>
struct Codec<std::map<Key, Mapped>> {
    static_assert(std::is_scalar_v<Key> || std::same_as<Key, std::string>, "other keys would need another comparer");
    static constexpr std::string_view Name = "System.Collections.Generic.Dictionary";
    using Entry = std::pair<Key, Mapped>;
    using EntryCodec = PairCodec<Key, Mapped, DictionaryEntryForm>;

    static Type TypeOf(const Encoder& encoder) {
        return encoder.Generic(Name, {Codec<Key>::TypeOf(encoder), Codec<Mapped>::TypeOf(encoder)});
    }
    static Value Encode(Encoder& encoder, const std::map<Key, Mapped>& dictionary) {
        const Type comparer =
            encoder.Generic(std::is_enum_v<Key> ? "System.Collections.Generic.EnumEqualityComparer"
                                                : "System.Collections.Generic.GenericEqualityComparer",
                            {Codec<Key>::TypeOf(encoder)});
        const int size = static_cast<int>(dictionary.size());
        MemberWriter members(encoder);
        members.Member("Version", size);
        // An instance without fields. `Decode` reads neither this nor `Version` and `HashSize`.
        members.Member("Comparer", encoder.Copy(comparer), encoder.AddInstance(comparer, {}));
        members.Member("HashSize", Encoder::HashSizeFor(size));
        // An empty dictionary otherwise has no `KeyValuePairs` at all, which `Decode` takes as
        // empty.
        if (size > 0 || encoder.isSpecimen()) {
            EncodeArray<Entry, EntryCodec>(encoder, members, "KeyValuePairs", dictionary);
        }
        return members.FinishObject(TypeOf(encoder));
    }
    static void Decode(Decoder& decoder, const Value& value, std::map<Key, Mapped>& dictionary) {
        const Value* entries = MemberReader(decoder, value, Name).Find("KeyValuePairs");
        dictionary.clear();
        if (!entries) return;
        for (const Value* item : decoder.Elements(*entries)) {
            // A null has no key to store it under, so it is skipped here, unlike in a list.
            if (!item) continue;
            Entry entry{};
            EntryCodec::Decode(decoder, *item, entry);
            // `insert` keeps the first of two entries with the same key: (1, a) and then (1, b)
            // leave a.
            dictionary.insert(std::move(entry));
        }
    }
};

}  // namespace engine::nrbf
