#pragma once

#include <bit>
#include <cstdint>

#include "engine/storage/nrbf/Graph.h"

// What the parser and the serializer both know of the bytes.
namespace engine::nrbf {

inline constexpr int MajorVersion = 1;
inline constexpr int MinorVersion = 0;

enum class RecordType : std::uint8_t {
    SerializedStreamHeader,
    ClassWithId,
    SystemClassWithMembers,
    ClassWithMembers,
    SystemClassWithMembersAndTypes,
    ClassWithMembersAndTypes,
    BinaryObjectString,
    BinaryArray,
    MemberPrimitiveTyped,
    MemberReference,
    ObjectNull,
    MessageEnd,
    BinaryLibrary,
    ObjectNullMultiple256,
    ObjectNullMultiple,
    ArraySinglePrimitive,
    ArraySingleObject,
    ArraySingleString,
};

enum class ArrayShape : std::uint8_t { Single, Jagged, Rectangular, SingleOffset, JaggedOffset, RectangularOffset };

/// The length of the UTF-8 sequence that starts with this byte; 0 when none does.
constexpr int SequenceSize(std::uint8_t firstByte) {
    const int ones = std::countl_one(firstByte);
    if (ones == 0) return 1;
    return ones >= 2 && ones <= 4 ? ones : 0;
}

/// The size in bytes of a primitive that starts with `firstByte`; 0 for a decimal and for what is no primitive.
constexpr int SizeOf(PrimitiveType type, std::uint8_t firstByte) {
    using enum PrimitiveType;
    switch (type) {
        case Boolean:
        case Byte:
        case SByte: return 1;
        case Int16:
        case UInt16: return 2;
        case Int32:
        case UInt32:
        case Single: return 4;
        case Int64:
        case UInt64:
        case Double:
        case TimeSpan:
        case DateTime: return 8;
        case Char: return SequenceSize(firstByte);
        default: return 0;
    }
}

}  // namespace engine::nrbf
