/*
 * Pins down the small utilities that other code leans on: number formatting, enum names,
 * collection helpers and timed waits. The first tests are plain calls compared with tables of
 * expected values, including the int limits and empty input. Random helpers are judged by
 * properties that hold for each draw or by tallies over many draws. The last test needs the
 * engine, because its coroutine advances only as frames are run.
 */
#include <map>

#include "core/util/CollectionUtil.h"
#include "core/util/NumberUtils.h"
#include "core/util/Waits.h"
#include "data/ItemID.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(NumberUtils, ShortFormsAndRounding) {
    // Short forms start at 100,000 and drop trailing zeros. The unit is chosen before rounding, so
    // 999,999 becomes "1000K" and not "1M". INT_MIN is listed because its absolute value does not
    // fit an int.
    const std::pair<int, const char*> forms[] = {
        {0, "0"},          {99'999, "99999"},    {100'000, "100K"},   {123'450, "123.5K"},       {999'999, "1000K"},
        {1'000'000, "1M"}, {1'050'000, "1.05M"}, {-150'000, "-150K"}, {1'234'567'890, "1.235B"}, {INT_MIN, "-2.147B"}};
    for (const auto& [n, text] : forms) EXPECT_EQ(NumberUtils::ToKMB(n), text);

    // From 10,000 up, a number is raised to the next multiple of its leading digit's place: 10,001
    // gives 20,000. Negative numbers also move upwards, so -12,001 gives -10,000. INT_MAX stays as
    // it is, since 3,000,000,000 would overflow.
    const std::pair<int, int> roundings[] = {{9'999, 9'999},     {10'000, 10'000},   {10'001, 20'000},
                                             {-12'001, -10'000}, {100'001, 200'000}, {1'000'001, 2'000'000},
                                             {INT_MAX, INT_MAX}};
    for (const auto& [n, rounded] : roundings) EXPECT_EQ(NumberUtils::Rounding(n), rounded);
}

TEST(EnumUtil, NamesAndValuesAgreeWithTheDeclaration) {
    EXPECT_EQ(EnumUtil::GetEnumValues<ItemID>().size(), 313u);
    EXPECT_EQ(EnumUtil::Max<ItemID>(), ItemID::ShowedGDPR);
    EXPECT_EQ(EnumUtil::Parse<ItemID>("Danh_Xa_10"), ItemID{1459});
    // Only a whole name parses; a prefix of existing names gives nullopt. In the next check a
    // value without a name is printed as its number.
    EXPECT_EQ(EnumUtil::Parse<ItemID>("Danh_Xa"), std::nullopt);
    EXPECT_EQ(fmt::format("{} {} {}", ItemID::adsButtonBuyUnit, ItemID::Slot_0, ItemID{99}),
              "adsButtonBuyUnit Slot_0 99");
}

TEST(CollectionUtil, PicksAreDistinctInOrderAndNeverMoreThanThereAre) {
    const std::vector list{1, 2, 3, 4, 5};
    EXPECT_EQ(CollectionUtil::GetRandom(list, 6), list);
    EXPECT_THAT(CollectionUtil::GetRandom(list, 0), IsEmpty());
    EXPECT_EQ(CollectionUtil::GetRandom(std::vector<int>{}), 0);
    for (int round = 0; round < 50; ++round) {
        const std::vector picked = CollectionUtil::GetRandom(list, 3);
        EXPECT_EQ(picked.size(), 3u);
        // With less_equal as the comparison, two equal neighbours count as unsorted, so this
        // demands strictly rising values and thereby distinct picks.
        EXPECT_TRUE(std::ranges::is_sorted(picked, std::less_equal()));
        const std::vector unsorted = CollectionUtil::Unsort(list);
        EXPECT_TRUE(std::ranges::is_permutation(unsorted, list));
        // Compares position by position with "not equal": no element may stay where it was.
        EXPECT_TRUE(std::ranges::equal(unsorted, list, std::not_equal_to()));
    }
}

TEST(CollectionUtil, RatesWeighTheDraw) {
    struct Rated {
        int id;
        float rate;
    };
    const auto tally = [](const std::vector<Rated>& items) {
        std::map<int, int> wins;
        for (int round = 0; round < 4000; ++round) ++wins[CollectionUtil::GetRandomRate(items)->id];
        return wins;
    };
    std::map<int, int> wins = tally({{0, 0}, {1, 1}, {2, 3}});
    EXPECT_EQ(wins[0], 0);
    // Rates 1 and 3 give the first a quarter of 4000 draws. The standard deviation is about 27, so
    // a tolerance of 120 makes a chance failure very rare.
    EXPECT_NEAR(wins[1], 1000, 120);
    // When all rates are zero the draw falls back to equal chances.
    EXPECT_NEAR(tally({{0, 0}, {1, 0}})[1], 2000, 150);
}

TEST(CollectionUtil, SearchesKeepTheFirstOfEqualsAndFallBackToTheDefault) {
    const std::vector list{12, 27, 17, 32};
    // The last digits are 2, 7, 7 and 2, so 27 ties with 17 and wins by coming first; 12 beats 32
    // in the same way.
    EXPECT_EQ(CollectionUtil::GetMax(list, [](int n) { return n % 10; }), 27);
    EXPECT_EQ(CollectionUtil::GetMin(list, [](int n) { return n % 10 * 0.5f; }), 12);
    // A score of INT_MIN does not beat the starting value, so no element is chosen and the default
    // comes back.
    EXPECT_EQ(CollectionUtil::GetMax(list, [](int) { return INT_MIN; }), 0);
    EXPECT_EQ(CollectionUtil::Get(list, 4), 0);
    EXPECT_EQ(CollectionUtil::IndexOf(list, 5), -1);
    EXPECT_THAT(CollectionUtil::Swap(list, 0, 3), ElementsAre(32, 27, 17, 12));
    EXPECT_EQ(CollectionUtil::Join(std::vector{"", "a", "b"}, ", "), ", a, b");

    using Table = std::map<int, int>;
    Table table = CollectionUtil::ToDictionary<Table>(std::vector<std::pair<int, int>>{{1, 1}, {2, 2}});
    // Key 2 is there already and takes the new value 5; key 3 is added.
    CollectionUtil::AddPairs(table, {{2, 5}, {3, 3}});
    table = CollectionUtil::RemoveAll(table, [](const auto& pair) { return pair.first == 1; });
    EXPECT_EQ(table, (Table{{2, 5}, {3, 3}}));
    EXPECT_EQ(CollectionUtil::Get(table, 1), 0);
}

using Waits = EngineTest;

// The routine keeps the raw pointer across its waits, so the counter must outlive it. The last
// condition stays true, which leaves the timeout as the only way out.
Routine WaitTwice(int* stage) {
    co_yield GameTimeWait(0);
    co_yield GameTimeWait(0.5f);
    ++*stage;
    co_yield WaitWhileOrTimeout([] { return true; }, 1);
    ++*stage;
}

TEST_F(Waits, CountGameTimeFromTheirCreation) {
    int stage = 0;
    NewNode().Add<Component>().StartRoutine(WaitTwice(&stage));
    Frames(29);
    EXPECT_EQ(stage, 0);
    Frames();
    EXPECT_EQ(stage, 1);

    Time::SetTimeScale(0);
    // Five real seconds bring the timeout of one second no nearer while the time scale is 0.
    Seconds(5);
    EXPECT_EQ(stage, 1);
    Time::SetTimeScale(1);
    Seconds(1.05);
    EXPECT_EQ(stage, 2);
}

}  // namespace
