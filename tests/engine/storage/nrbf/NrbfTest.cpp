/*
 * Checks the reading and writing of records in the .NET binary format NRBF. A C++ type takes part
 * through two free functions: ClassName gives its name in the file, and Describe lists its members
 * for reader and writer alike. Part of the tests use a sample profile from the fixtures, others
 * build byte streams by hand to reach forms that the writer need not produce. Damaged or hostile
 * sizes must end in an error, not in a crash or a huge allocation.
 */
#include <climits>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/storage/File.h"
#include "engine/storage/nrbf/Nrbf.h"
#include "engine/storage/nrbf/Parser.h"
#include "support/NrbfBytes.h"

namespace engine::nrbf {
namespace {

using enum RecordType;
using Kind = Type::Kind;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Optional;
using testing::Pair;

// ClassesOf puts library names in its lines, so this has to match the sample's text exactly.
constexpr std::string_view Library = "TwinRanks, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

enum class ItemID {};
constexpr std::string_view ClassName(ItemID) {
    return "ItemID";
}

struct Cell {
    // Defaults other than 0 show which members a read left untouched.
    int x = -1;
    int y = -1;
    bool operator==(const Cell&) const = default;
};
constexpr std::string_view ClassName(const Cell&) {
    return "int2";
}
void Describe(auto& archive, Cell& cell) {
    archive.Member("x", cell.x);
    archive.Member("y", cell.y);
}

/// Some members of the sample profile in another order, and some that it lacks.
struct Profile {
    std::string userName;
    std::vector<std::pair<ItemID, Cell>> deadHeroID;
    std::map<ItemID, int> items;
    // Filled by default, as is `completedTutID`, so that a test can tell that a read replaces the
    // content and does not add to it.
    std::map<int, int> winCountMap{{1, 1}};
    std::vector<int> completedTutID{99};
    std::map<std::string, std::vector<float>> curves;
    std::vector<bool> flags;
    std::int64_t ticks = 42;
    double seconds = 0;
    bool operator==(const Profile&) const = default;
};
constexpr std::string_view ClassName(const Profile&) {
    return "UserData";
}
// Members are matched by name, so this order need not be that of a file.
void Describe(auto& archive, Profile& profile) {
    archive.Member("userName", profile.userName);
    archive.Member("deadHeroID", profile.deadHeroID);
    archive.Member("items", profile.items);
    archive.Member("winCountMap", profile.winCountMap);
    archive.Member("completedTutID", profile.completedTutID);
    archive.Member("curves", profile.curves);
    archive.Member("flags", profile.flags);
    archive.Member("ticks", profile.ticks);
    archive.Member("seconds", profile.seconds);
}

std::string SampleProfile() {
    return File::Read(FIXTURE_DIR "/saves/UserDataPath").bytes;
}

/// A root list of `size` elements whose array has the id 2.
std::string ListOf(std::string_view element, int size) {
    const std::string name = "System.Collections.Generic.List`1[[" + std::string(element) + ", Other]]";
    // The size is only what the list claims. The caller appends the array with id 2, so the two
    // can be made to disagree.
    return Bytes(SystemClassWithMembersAndTypes, 1, std::string_view(name), 2, "_size", "_items", Kind::Primitive,
                 Kind::Object, PrimitiveType::Int32, size, MemberReference, 2);
}

TEST(Nrbf, MatchesMembersByName) {
    const Profile profile = Read<Profile>(SampleProfile()).record.value();
    EXPECT_EQ(profile.userName, "Player");
    EXPECT_THAT(profile.deadHeroID, ElementsAre(Pair(ItemID{1400}, Cell{1, 2})));
    EXPECT_EQ(profile.items.size(), 5);
    EXPECT_EQ(profile.items.at(ItemID{10}), 4321);
    EXPECT_TRUE(profile.winCountMap.empty());
    EXPECT_THAT(profile.completedTutID, ElementsAre(0, 6, 7, 8, 9));
    // The sample has no such member, so the default stays.
    EXPECT_EQ(profile.ticks, 42);
}

/// Each class as one line: its name and library, then its members' names and types.
std::vector<std::string> ClassesOf(std::string_view bytes) {
    const Graph graph = Parse(bytes);
    std::vector<std::string> lines;
    for (const Class& definition : graph.classes) {
        std::string& line = lines.emplace_back(definition.name + " in " + graph.libraries[definition.library]);
        for (const auto& [name, type] : definition.members) {
            // Kinds are written as numbers and libraries by name, because ids and indexes may
            // differ between two files with the same classes.
            line += fmt::format("; {} {} {} {} {}", name, static_cast<int>(type.kind), static_cast<int>(type.primitive),
                                type.className, graph.libraries[type.library]);
        }
    }
    return lines;
}

TEST(Nrbf, WritesTheSameClassesAsTheSample) {
    const Profile profile = Read<Profile>(SampleProfile()).record.value();
    for (const std::string& bytes : {Write(profile.items, Library), Write(profile.winCountMap, Library),
                                     Write(profile.completedTutID, Library), Write(profile.deadHeroID, Library)}) {
        // Each part uses only some of the profile's classes, hence a subset.
        EXPECT_THAT(ClassesOf(bytes), testing::IsSubsetOf(ClassesOf(SampleProfile())));
    }
}

TEST(Nrbf, RoundTrip) {
    // The text takes 20,010 bytes, so its length prefix, at 7 bits a byte, needs three bytes. The
    // empty map and list below must come back empty in spite of their filled defaults.
    Profile profile{.userName = std::string(20'000, 'x') + "åäö\U0001F600",
                    .deadHeroID = {{ItemID{-1}, {INT_MIN, INT_MAX}}, {}},
                    .items = {{ItemID{3}, -3}},
                    .winCountMap = {},
                    .completedTutID = {},
                    .curves = {{"", {}}, {"rise", {0.1f, -2}}},
                    .flags = {true, false},
                    .ticks = LLONG_MIN,
                    .seconds = 0.1};
    EXPECT_THAT(Read<Profile>(Write(profile, Library)).record, Optional(profile));

    // A stray byte and a cut-off sequence become one replacement character each; the overlong form
    // of zero becomes two, one for each byte.
    const std::vector<std::string> notUtf8{"a\xff", "\xc3", "\xc0\x80"};
    EXPECT_THAT(Read<std::vector<std::string>>(Write(notUtf8, Library)).record,
                Optional(ElementsAre("a\uFFFD", "\uFFFD", "\uFFFD\uFFFD")));
}

TEST(Nrbf, AWriterThatKeepsItsMemoryWritesWhatAFreshOneWould) {
    Profile large{.userName = std::string(5'000, 'y'), .completedTutID = std::vector<int>(3'000, 7)};
    for (int id = 0; id < 500; ++id) large.items[ItemID{id}] = id;
    // Small records follow large ones, so bytes or ids left over from the record before would
    // show.
    const std::vector<Profile> profiles{{}, large, {.userName = "short"}, large, {}};
    Writer writer;
    for (const Profile& profile : profiles) EXPECT_EQ(writer.Write(profile, Library), Write(profile, Library));
    EXPECT_EQ(writer.Write(std::vector<Cell>{{1, 2}}, Library), Write(std::vector<Cell>{{1, 2}}, Library));
}

TEST(Nrbf, ReadsClassesWithoutTypeInformation) {
    // The members come as y, x, so the values 4, 3 make Cell{3, 4}. They may follow bare or each
    // behind a record that names its type.
    const std::string head = Bytes(BinaryLibrary, 2, "Other", ClassWithMembers, 1, "int2", 2, "y", "x", 2);
    const std::string typed = Bytes(MemberPrimitiveTyped, PrimitiveType::Int32);
    EXPECT_THAT(Read<Cell>(Stream(head, 4, 3)).record, Optional(Cell{3, 4}));
    EXPECT_THAT(Read<Cell>(Stream(head, typed, 4, typed, 3)).record, Optional(Cell{3, 4}));
}

TEST(Nrbf, ReadsSharedAndNullElementsAndSkipsSpareCapacity) {
    // The array claims INT_MAX elements: one object, one reference to it and INT_MAX - 2 nulls in
    // a single record. Only the first 3 belong to the list. In the object y is null and keeps its
    // default, and a null element gives a default Cell.
    const std::string bytes =
        Stream(ListOf("int2", 3), ArraySingleObject, 2, INT_MAX, BinaryLibrary, 9, "Other", ClassWithMembersAndTypes, 3,
               "int2", 2, "y", "x", Kind::Object, Kind::Primitive, PrimitiveType::Int32, 9, ObjectNull, 5,
               MemberReference, 3, ObjectNullMultiple, INT_MAX - 2);
    EXPECT_THAT(Read<std::vector<Cell>>(bytes).record, Optional(ElementsAre(Cell{5, -1}, Cell{5, -1}, Cell{})));
}

TEST(Nrbf, TellsAnotherClassFromUnreadableData) {
    EXPECT_EQ(Read<Cell>(SampleProfile()).status, ReadStatus::OtherClass);
    // The list is empty, so its class name alone has to tell the types apart.
    EXPECT_EQ(Read<std::vector<int>>(Write(std::vector<Cell>{}, Library)).status, ReadStatus::OtherClass);
    EXPECT_EQ(Read<Cell>(Stream(BinaryObjectString, 1, "int2")).status, ReadStatus::OtherClass);
    EXPECT_EQ(Read<Cell>("").status, ReadStatus::Unreadable);

    const auto cycle =
        Read<Cell>(Stream(SystemClassWithMembersAndTypes, 1, "int2", 1, "x", Kind::Object, MemberReference, 1));
    EXPECT_EQ(cycle.status, ReadStatus::Unreadable);
    EXPECT_THAT(cycle.error, HasSubstr("x: expected a whole number"));
}

TEST(Nrbf, ASmallFileCannotExpandIntoAHugeRecord) {
    std::string shared =
        Bytes(ArraySingleString, 2, 1000, BinaryObjectString, 3, '\x80', '\x40', std::string(8192, 'x'));
    for (int i = 1; i < 1000; ++i) shared += Bytes(MemberReference, 3);
    // The other cases are a few bytes that claim INT_MAX nulls, a list longer than its array, and
    // a negative size.
    const std::pair<std::string, const char*> cases[] = {
        {Stream(ListOf("System.String", 1000), shared), "more than a file of its size"},
        {Stream(ListOf("System.String", INT_MAX), ArraySingleString, 2, INT_MAX, ObjectNullMultiple, INT_MAX),
         "more than a file of its size"},
        {Stream(ListOf("System.String", 2), ArraySingleString, 2, 1, ObjectNull), "a row of 2"},
        {Stream(ListOf("System.String", -1), ArraySingleString, 2, 1, ObjectNull), "a row of -1"},
    };
    for (const auto& [bytes, error] : cases) EXPECT_THAT(Read<std::vector<std::string>>(bytes).error, HasSubstr(error));
}

TEST(Nrbf, AFlippedBitAnywhereGivesARecordOrAnError) {
    const std::string sample = SampleProfile();
    for (std::size_t i = 0; i < sample.size(); i += 3) {
        std::string damaged = sample;
        // Steps of 3 through the bytes and i % 8 for the bit bring each of the eight bits in turn:
        // 0, 3, 6, 1 and so on.
        damaged[i] ^= static_cast<char>(1 << i % 8);
        const ReadResult<Profile> result = Read<Profile>(damaged);
        // Damage inside a number or a text can still leave a readable record, so either outcome
        // passes, but not both or neither.
        EXPECT_EQ(result.record.has_value(), result.error.empty());
    }
}

}  // namespace
}  // namespace engine::nrbf
