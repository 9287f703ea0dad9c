/*
 * Checks that saved records survive the way to disk and back, and that damaged files and failed
 * writes do as little harm as possible. The fixture writes sample or broken bytes straight into
 * the data folder, with the key as the file name; the tests then read them through DataPersistent
 * or by launching the game, and inspect both the records and the files left behind. Some tests
 * install a fault hook that makes chosen steps of a write fail. That hook is shared by all users
 * of File, so it has to be cleared afterwards.
 */
#include <fstream>

#include "data/DataPersistent.h"
#include "engine/storage/File.h"
#include "engine/storage/nrbf/Parser.h"
#include "support/DataTest.h"

using engine::File;
using testing::HasSubstr, testing::Not;
using enum ItemID;

namespace {

constexpr std::string_view DailyPath = "DailyRewardPersistentDataPath";
constexpr std::string_view CollectionPath = "CollectionManagerPath";
// The files that a launch reads, and so the ones that a launch has to cope with when they are
// damaged.
constexpr std::string_view LaunchFiles[] = {User::UserDataPath, ShopManager::Path, TimeSchedule::TimeSchedulePath};

std::string Sample(std::string_view key) {
    return File::Read(std::filesystem::path(FIXTURE_DIR) / "saves" / key).bytes;
}

/// Every class of a stream with its members' names and types, in order.
std::set<std::string> Layouts(std::string_view bytes) {
    // Being a set, this ignores the order of the classes in the stream; the order of the members
    // within a class still counts, since it is part of the text.
    std::set<std::string> layouts;
    for (const auto& info : engine::nrbf::Parse(bytes, {}).classes) {
        std::string text(info.name);
        for (const auto& [name, type] : info.members) {
            text += fmt::format(" {}:{}/{}/{}", name, int(type.kind), int(type.primitive), type.className);
        }
        layouts.insert(text);
    }
    return layouts;
}

struct SaveFilesTest : DataTest {
    // The hook is static and would outlive the test. Clearing it here also covers a test that
    // stops at a failed assertion.
    ~SaveFilesTest() override { File::SetFaultHook({}); }

    // Bypasses DataPersistent, so any bytes can be placed. The temporary stream closes at the end
    // of the statement, which completes the file before it is read.
    void Put(std::string_view key, std::string_view bytes) { std::ofstream(data.path() / key) << bytes; }
    std::string Bytes(std::string_view key) { return File::Read(data.path() / key).bytes; }

    /// Also checks that what the game writes has the sample's layout and reads back the same; and, for a sample that
    /// the game would have written as it is, that it writes the very same bytes.
    template <class Record>
    Record ReadSample(std::string_view key, bool writtenAsItIs = true) {
        Put(key, Sample(key));
        // value() throws if the sample cannot be read, which ends the test before the sample is
        // overwritten by the next line.
        const Record record = DataPersistent::ReadDataExist<Record>(key).value();
        DataPersistent::SaveData(key, record);
        EXPECT_EQ(Layouts(Bytes(key)), Layouts(Sample(key)));
        if (writtenAsItIs) {
            EXPECT_EQ(Bytes(key), Sample(key)) << key;
        }
        EXPECT_TRUE(DataPersistent::ReadDataExist<Record>(key) == record) << key;
        return record;
    }
};

TEST_F(SaveFilesTest, ReadsTheSampleProfile) {
    // Starts from the defaults of a new profile and then sets the fields in which the sample
    // differs.
    UserData expected;
    expected.Init();
    expected.items = {{Music, 1}, {Sound, 1}, {Vibrate, 1}, {Gold, 4321}, {PlayingLevel, 8}};
    for (const ItemID id : {Danh_Gan_2, Danh_Gan_3, Danh_Xa_2, Danh_Xa_3}) expected.GetHero(id)->unlocked = true;
    expected.doiHinh = {{Danh_Xa_3, Danh_Gan_3, Danh_Xa_2}, {{0, 0}, {2, 2}, {4, 0}}};
    expected.sessionCount = 12;
    expected.completedTutID = {0, 6, 7, 8, 9};
    expected._goldBuyMeele = 1568;
    expected._goldBuyRange = 1440;
    expected.isOpenPopupCard = expected.isInTutMap = true;
    expected.listSlotBuyStarterPack = {Danh_Gan_2};
    expected.countryCode = "se";
    expected.deadHeroID = {{Danh_Gan_1, {1, 2}}};

    EXPECT_TRUE(ReadSample<UserData>(User::UserDataPath, false) == expected);  // Its bytes are not the game's own.
    // ReadSample has left its rewritten copy on disk. Init loads that copy, and the comparison
    // shows that its checks change nothing in it.
    user().Init();
    EXPECT_TRUE(user().userData == expected) << "a sound profile needs no repair";
}

TEST_F(SaveFilesTest, ReadsTheOtherSamples) {
    const UserShopData shopData{2,
                                {{pack_gold_1}, {pack_gold_2}},
                                {{mapBG_1, true, true},
                                 {mapBG_2, true, true},
                                 {mapBG_3},
                                 {map_bg_halloween},
                                 {shop_map_1},
                                 {shop_map_2},
                                 {shop_map_3}},
                                mapBG_2};
    EXPECT_TRUE(ReadSample<UserShopData>(ShopManager::Path) == shopData);
    EXPECT_EQ(ReadSample<DailyRewardPersistentData>(DailyPath), (DailyRewardPersistentData{0, false, 2}));
    const CollectionData collection{{{Danh_Gan_3, true},
                                     {Danh_Xa_4},
                                     {Danh_Xa_5},
                                     {Danh_Gan_6},
                                     {Danh_Xa_7},
                                     {Danh_Gan_8},
                                     {Danh_Gan_9},
                                     {Danh_Xa_10}}};
    EXPECT_TRUE(ReadSample<CollectionData>(CollectionPath) == collection);

    std::vector<ScheduleTask> tasks(7);
    // The ids run from 1 to 7, so tasks[1] and tasks[3], which are started below, have the ids 2
    // and 4.
    for (int number = 1; ScheduleTask & task : tasks) {
        task.id = ScheduleID(number++);
        task.SetStartTime(std::chrono::local_days(std::chrono::year(2026) / 1 / 5) + std::chrono::hours(12));
    }
    tasks[1].started = tasks[3].started = true;
    tasks[4].onlineSeconds = 12.5;
    // The time is stored in units of 100 ns since the start of year 1: 739,620 days and 12 hours
    // are 63,903,211,200 s, times 10,000,000.
    EXPECT_EQ(tasks[0].startTime, 639032112000000000);
    EXPECT_TRUE(ReadSample<std::vector<ScheduleTask>>(TimeSchedule::TimeSchedulePath) == tasks);
}

TEST_F(SaveFilesTest, AFailedSaveLeavesTheOldProfileOrTheNew) {
    Launch();
    // Makes each step of a save fail in turn, one per round.
    for (int number = 0; number < static_cast<int>(File::Step::Count); ++number) {
        SCOPED_TRACE(number);
        const auto failing = static_cast<File::Step>(number);
        // This save succeeds and sets the old state on disk. The logs are emptied after it, so
        // that they show only what the failing save reports.
        user().Set(Gold, 100);
        log.infos = log.errors = "";
        File::SetFaultHook([failing](File::Step step) { return step == failing; });
        user().Set(Gold, 200);
        // Removed before the relaunch, so that the fault hits nothing but the save of 200.
        File::SetFaultHook({});
        // The value in memory stays at 200 even though it could not be saved.
        EXPECT_EQ(user()[Gold], 200);
        EXPECT_THAT(log.errors, HasSubstr("cannot"));
        EXPECT_THAT(log.infos, Not(HasSubstr("success!")));
        Relaunch();
        // When SyncFolder fails, the new file is already in place, so 200 is read back. A failure
        // at another step leaves the old file with 100.
        EXPECT_EQ(user()[Gold], failing == File::Step::SyncFolder ? 200 : 100);
    }
}

TEST_F(SaveFilesTest, DamagedFilesAreMovedAsideAndNeverOverEachOther) {
    // A well-formed file that holds the wrong record; it must be treated as damaged just like
    // plain rubbish.
    const std::string otherClass = Sample(DailyPath);
    for (const std::string& damage : {std::string("rubbish"), otherClass}) {
        for (const std::string_view key : LaunchFiles) Put(key, damage);
        Relaunch();
    }
    // The first round took the name ".damaged", so the second had to move on to ".damaged.2"
    // instead of overwriting it.
    for (const std::string_view key : LaunchFiles) {
        EXPECT_EQ(Bytes(fmt::format("{}.damaged", key)), "rubbish");
        EXPECT_EQ(Bytes(fmt::format("{}.damaged.2", key)), otherClass);
    }
    log.errors.clear();
    Relaunch();
    EXPECT_EQ(log.errors, "");
    EXPECT_EQ(user()[Gold], 512);
}

TEST_F(SaveFilesTest, ADamagedFileWithALongNameIsKeptAndTheProgressSavedInItsPlace) {
    const std::string key(250, 'x');  // Leaves room in a file name for ".tmp" but not for ".damaged".
    Put(key, "rubbish");
    EXPECT_FALSE(DataPersistent::ReadDataExist<CollectionData>(key));
    // File names end at 255 characters on common file systems. 250 + 8 for ".damaged" would be
    // 258, so the key is cut to 247.
    EXPECT_EQ(Bytes(std::string(247, 'x') + ".damaged"), "rubbish");
    DataPersistent::SaveData(key, CollectionData{});
    EXPECT_TRUE(DataPersistent::ReadDataExist<CollectionData>(key));
    EXPECT_THAT(log.errors, Not(HasSubstr("move aside")));
}

TEST_F(SaveFilesTest, NothingIsWrittenBeforeItHasBeenRead) {
    // Nothing has been launched, so neither the profile nor the shop file has been read. Saving
    // now could replace a player's real progress with defaults.
    user().Add(Gold, 1);
    NewNode().Add<ShopManager>().SetAdsWatchToday(1);
    EXPECT_TRUE(std::filesystem::is_empty(data.path()));
}

TEST_F(SaveFilesTest, TruncatedAndFlippedFilesLeaveAPlayableGame) {
    Launch();
    File::SetFaultHook([](File::Step) { return true; });  // Spares thousands of syncs.
    // Loads only the record whose file was changed. A failed ASSERT leaves just this lambda, so
    // the loops below go on with the next damage.
    const auto play = [&](std::string_view key, std::string_view bytes) {
        Put(key, bytes);
        if (key == User::UserDataPath) user().Init();
        if (key == ShopManager::Path) shop().Init();
        if (key == TimeSchedule::TimeSchedulePath) schedules().Load();
        // Clears the copy moved aside, if there is one, so that thousands of rounds do not pile up
        // numbered files.
        std::filesystem::remove(data.path() / fmt::format("{}.damaged", key));

        for (const UserHero& hero : user().userData.heroes) ASSERT_GE(hero.Star() + hero.CanUpLevel(), 0);
        for (const UserSkill& skill : user().userData.skills) ASSERT_GE(skill.GetSkillDmg(), 0);
        // The two lists are read in parallel, one slot for each fighter, so they must stay equally
        // long whatever was loaded.
        ASSERT_EQ(user().doiHinh().quanIDs.size(), user().doiHinh().quanSlots.size());
        for (const UserMapItem& map : shop().userShopData.listMapItems) ASSERT_GE(map.Price(), 0);
        for (const ScheduleTask& task : schedules().scheduleTasks) ASSERT_GE(task.remainSeconds(), 0);
    };
    for (const std::string_view key : LaunchFiles) {
        const std::string sample = Sample(key);
        // The step keeps this to at most 1500 positions per file: 6000 bytes give a step of 5 and
        // 1200 positions.
        for (std::size_t at = 0; at < sample.size(); at += sample.size() / 1500 + 1) {
            std::string flipped = sample;
            // Flips a single bit, and a different one as the position moves: at 10 it is 10 / 3 %
            // 8 = 3, the bit with the value 8.
            flipped[at] ^= static_cast<char>(1 << (at / 3 % 8));
            play(key, flipped);
            // Cuts the file short at positions divisible by 7. Position 0 gives an empty file.
            if (at % 7 == 0) play(key, sample.substr(0, at));
        }
    }
}

TEST_F(SaveFilesTest, PicturesComeBackAsTheyWereSaved) {
    engine::Pixels picture(3, 2);
    picture.bytes[5] = picture.bytes[7] = 200;
    DataPersistent::SaveTexture("picture.png", picture);
    // PNG is lossless, so the bytes can be compared exactly.
    EXPECT_EQ(DataPersistent::ReadTexture("picture.png").value().bytes, picture.bytes);
    EXPECT_FALSE(DataPersistent::ReadTexture("absent.png"));
    EXPECT_THAT(log.errors, HasSubstr("absent.png"));
}

}  // namespace
