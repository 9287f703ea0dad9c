/*
 * Checks the NRBF parser and serializer against each other: bytes go through Parse and then
 * Serialize and must come out unchanged. Streams put together by hand cover single record forms
 * and malformed input, while saves from the fixture directory cover whole streams. Bad input may
 * end in a FormatError and in nothing worse, so the saves are also cut short and have bits flipped
 * at random.
 */
#include <climits>

#include <gmock/gmock.h>

#include "engine/base/Random.h"
#include "engine/storage/File.h"
#include "engine/storage/nrbf/Parser.h"
#include "engine/storage/nrbf/Serializer.h"
#include "support/NrbfBytes.h"

namespace engine::nrbf {
namespace {

using enum RecordType;
using Kind = Type::Kind;
using testing::HasSubstr;
using testing::ThrowsMessage;

std::string Boxed(PrimitiveType type, auto number) {
    return Bytes(MemberPrimitiveTyped, type, number);
}

TEST(NrbfParser, EveryRecordFormIsReadAndWrittenBackAsItWas) {
    using enum PrimitiveType;
    // The long string's length is stored seven bits to a byte, lowest first: 0, 0 and 1 make 1 <<
    // 14. The four characters are UTF-16 units, as the emoji takes two of them. The string, the
    // null, the reference and a run of 255 fill 258 elements, which leaves INT_MAX - 258 for the
    // last run. In the last case a run of two nulls covers a and b, so the bare 7 belongs to c.
    const std::pair<const char*, std::string> cases[] = {
        {"long string", Stream(BinaryObjectString, 1, '\x80', '\x80', '\x01', std::string(1 << 14, 'x'))},
        {"primitives",
         Stream(ArraySingleObject, 1, 15, Boxed(Boolean, true), Boxed(Byte, '\xff'), Boxed(SByte, '\xff'),
                Boxed(Char, std::string("€")), Boxed(PrimitiveType::Decimal, "-1.5"), Boxed(Double, 0.1),
                Boxed(Single, 0.1f), Boxed(Int16, short{-2}), Boxed(UInt16, short{2}), Boxed(Int32, -3),
                Boxed(UInt32, 3), Boxed(Int64, -4LL), Boxed(UInt64, 4LL), Boxed(TimeSpan, 5LL), Boxed(DateTime, 6LL))},
        {"characters", Stream(ArraySinglePrimitive, 1, 4, Char, std::string("aå\U0001F600"))},
        {"shared string and nulls",
         Stream(ArraySingleString, 1, INT_MAX, BinaryObjectString, 2, "a", ObjectNull, MemberReference, 2,
                ObjectNullMultiple256, '\xff', ObjectNullMultiple, INT_MAX - 258)},
        {"rectangular",
         Stream(BinaryArray, 1, ArrayShape::RectangularOffset, 2, 2, 1, -5, 5, Kind::Primitive, Int32, 10, 20)},
        {"jagged", Stream(BinaryArray, 1, ArrayShape::Jagged, 1, 1, Kind::PrimitiveArray, Byte, MemberReference, 2,
                          ArraySinglePrimitive, 2, 0, Byte)},
        {"cycle", Stream(SystemClassWithMembersAndTypes, 1, "Link", 1, "next", Kind::SystemClass, "Link",
                         MemberReference, 2, ClassWithId, 2, 1, MemberReference, 1)},
        {"nulls across members", Stream(SystemClassWithMembersAndTypes, 1, "C", 3, "a", "b", "c", Kind::ObjectArray,
                                        Kind::StringArray, Kind::Primitive, Int32, ObjectNullMultiple256, '\2', 7)},
    };
    for (const auto& [name, bytes] : cases) EXPECT_EQ(Serialize(Parse(bytes)), bytes) << name;
}

TEST(NrbfParser, RejectsMalformedAndHostileStreams) {
    std::string nested;
    // The one element of an array is the next array, which makes 99,999 levels; recursion without
    // a limit could exhaust the stack.
    for (int id = 1; id < 100'000; ++id) nested += Bytes(ArraySingleObject, id, 1);
    // Four 0xFF bytes and a 7 decode to INT_MAX, a well-formed length far past the end, while a
    // fifth byte with its high bit set is malformed. A rectangle of 1 << 16 by 1 << 16 has 1 << 32
    // elements, which would wrap to 0 in 32 bits.
    const std::pair<std::string, const char*> cases[] = {
        {Stream(nested, ObjectNull), "nested too deeply"},
        {Stream(BinaryObjectString, 1, -1, '\x07'), "unexpected end"},
        {Stream(BinaryObjectString, 1, -1, -1), "malformed string length"},
        {Stream(ArraySinglePrimitive, 1, INT_MAX, PrimitiveType::Int64), "unexpected end"},
        {Stream(ArraySinglePrimitive, 1, INT_MAX, '\x11'), "unknown primitive type"},
        {Stream(SystemClassWithMembers, 1, "C", INT_MAX), "unexpected end"},
        {Stream(BinaryArray, 1, ArrayShape::Rectangular, 2, 1 << 16, 1 << 16, Kind::Object), "too long"},
        {Stream(ArraySingleObject, 1, -1), "negative length"},
        {Stream(ArraySingleObject, 1, 2, ObjectNullMultiple, 3), "number of nulls"},
        {Stream(ArraySingleObject, 1, 1, MemberReference, 9), "object 9 is missing"},
        {Stream(BinaryObjectString, 1, "a", BinaryObjectString, 1, "b"), "defined twice"},
        {Stream(ClassWithId, 1, 1), "unknown class"},
        {Stream(ClassWithMembers, 1, "C", 0, 2), "unknown library"},
        {Stream(), "object 1 is missing"},
    };
    for (const auto& hostile : cases) {
        // Matches the message as well as the type, so a stream refused for another reason fails
        // the test.
        EXPECT_THAT([&] { Parse(hostile.first); }, ThrowsMessage<FormatError>(HasSubstr(hostile.second)));
    }
}

class NrbfSample : public testing::TestWithParam<const char*> {
protected:
    const std::string bytes = File::Read(std::string(FIXTURE_DIR "/saves/") + GetParam()).bytes;
};

TEST_P(NrbfSample, IsWrittenBackByteForByte) {
    EXPECT_EQ(Serialize(Parse(bytes)), bytes);
}

TEST_P(NrbfSample, DamageNeitherCrashesNorHangs) {
    // Cuts run from the empty string to one byte short; the full size is left out because it
    // parses.
    for (std::size_t size = 0; size < bytes.size(); ++size) EXPECT_THROW(Parse(bytes.substr(0, size)), FormatError);

    Random random;
    for (int round = 0; round < 1000; ++round) {
        std::string damaged = bytes;
        for (int flips = random.Range(1, 4); flips > 0; --flips) {
            // Two flips can hit the same bit and cancel out, so a damaged copy may still be valid
            // and no exception is demanded below.
            damaged[random.Next() % damaged.size()] ^= static_cast<char>(1 << random.Range(0, 8));
        }
        try {
            Serialize(Parse(damaged));  // Follows every index that the parser let through.
        } catch (const FormatError&) {
        }
    }
}

// The parameter becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(, NrbfSample,
                         testing::Values("CollectionManagerPath", "DailyRewardPersistentDataPath", "ShopManagerPath",
                                         "TimeSchedulePath", "UserDataPath"),
                         [](const auto& sample) { return std::string(sample.param); });

}  // namespace
}  // namespace engine::nrbf
