/*
 * Checks that files written and removed during a WriteBatch change together when the outermost
 * batch ends. Until then the changes are held in memory and File::Read answers from them. At the
 * end a journal is written first, then the files, then the removals are made, and the journal goes
 * last. After a crash, WriteBatch::Recover replays a whole journal or sets a damaged one aside.
 * The fixture starts each test with three files that hold "old".
 */
#include <fstream>

#include <gmock/gmock.h>

#include "engine/storage/File.h"
#include "engine/storage/WriteBatch.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

using testing::HasSubstr;

class WriteBatchTest : public testing::Test {
protected:
    WriteBatchTest() {
        for (const char* name : Names) EXPECT_EQ(File::WriteAtomically(folder.path() / name, "old"), std::nullopt);
    }
    // The hook is global, so it is cleared even when a failed assertion leaves a test early.
    ~WriteBatchTest() override { File::SetFaultHook({}); }

    // The batch ends with this function and commits there, unless an outer batch is open, in which
    // case the files wait for that one. The writes are only held at first, so their results cannot
    // tell of a failure at the commit.
    void WriteAllNew() const {
        const WriteBatch batch(journal());
        for (const char* name : Names) EXPECT_EQ(File::WriteAtomically(folder.path() / name, "new"), std::nullopt);
    }
    std::vector<std::string> Contents() const {
        std::vector<std::string> contents;
        for (const char* name : Names) contents.push_back(File::Read(folder.path() / name).bytes);
        return contents;
    }
    std::filesystem::path journal() const { return folder.path() / "journal"; }
    // Goes around File::Read, which would show the content a running batch holds.
    std::string OnDisk(const char* name) const {
        std::ifstream file(folder.path() / name);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    static constexpr const char* Names[] = {"profile", "daily", "preferences.json"};
    TempFolder folder;
};

TEST_F(WriteBatchTest, HoldsTheFilesBackUntilItEndsAndNestedBatchesJoinIt) {
    for (int round = 0; round < 2; ++round) {  // The second batch reuses what the first held.
        {
            const WriteBatch outer(journal());
            WriteAllNew();
            // On the disk the files are as they were, but what reads them in the batch finds what it will leave.
            EXPECT_EQ(OnDisk("profile"), "old");
            EXPECT_EQ(File::Read(folder.path() / "profile").bytes, "new");
            // A second write of a file replaces the first.
            EXPECT_EQ(File::WriteAtomically(folder.path() / "daily", "newer"), std::nullopt);
            EXPECT_EQ(File::Read(folder.path() / "daily").bytes, "newer");
        }
        EXPECT_THAT(Contents(), testing::ElementsAre("new", "newer", "new"));
        EXPECT_FALSE(exists(journal()));
        EXPECT_EQ(WriteBatch::Recover(journal()), "");
        for (const char* name : Names) ASSERT_EQ(File::WriteAtomically(folder.path() / name, "old"), std::nullopt);
    }
}

TEST_F(WriteBatchTest, ARemovalWaitsForTheFilesAndAWriteAfterItCancelsIt) {
    const std::filesystem::path pending = folder.path() / "pending" / "00000001";
    ASSERT_EQ(File::WriteAtomically(pending, "pack"), std::nullopt);
    std::vector<std::string> order;
    File::SetFaultHook([&](File::Step step) {
        // A write passes CreateFolder once, so the entries count whole writes.
        if (step == File::Step::CreateFolder) order.emplace_back("write");
        return false;
    });
    {
        const WriteBatch batch(journal());
        EXPECT_EQ(File::Remove(pending), std::nullopt);
        EXPECT_EQ(File::Read(pending).status, File::Status::Absent);
        EXPECT_TRUE(exists(pending));
        // The write that follows takes this removal back, so the file ends as "granted" and not as
        // missing.
        EXPECT_EQ(File::Remove(folder.path() / "profile"), std::nullopt);
        EXPECT_EQ(File::WriteAtomically(folder.path() / "profile", "granted"), std::nullopt);
        EXPECT_EQ(File::WriteAtomically(folder.path() / "daily", "granted"), std::nullopt);
        EXPECT_TRUE(order.empty());
    }
    File::SetFaultHook({});
    // The journal and the two files, and only then the removal.
    EXPECT_EQ(order.size(), 3u);
    EXPECT_FALSE(exists(pending));
    EXPECT_THAT(Contents(), testing::ElementsAre("granted", "granted", "old"));
    EXPECT_EQ(File::Remove(pending), std::nullopt);  // It is gone already, which is no error.
}

TEST_F(WriteBatchTest, DyingAtAnyStepOfTheWritesLeavesAllOldOrAllNewAfterRecovery) {
    // Each write takes the steps of `WriteAtomically`: the journal's, then those of the three files.
    const int steps = 4 * static_cast<int>(File::Step::Count);
    // The last round lies one past the final step, so there the batch ends undisturbed.
    for (int dieAt = 0; dieAt <= steps; ++dieAt) {
        SCOPED_TRACE(dieAt);
        for (const char* name : Names) ASSERT_EQ(File::WriteAtomically(folder.path() / name, "old"), std::nullopt);
        int step = 0;
        File::SetFaultHook([&](File::Step) {
            // The count goes up in the child process alone, so it starts from 0 in each round.
            if (step++ == dieAt) std::_Exit(7);
            return false;
        });
        // A child that gets through without dying exits with 0 and fails the test, except in the
        // last round, where 7 is what it should give.
        EXPECT_EXIT(WriteAllNew(); std::_Exit(dieAt == steps ? 7 : 0), testing::ExitedWithCode(7), "");
        File::SetFaultHook({});

        const std::string report = WriteBatch::Recover(journal());
        const std::vector<std::string> contents = Contents();
        // Either state will do, but a mixture would mean that the batch was applied in part.
        EXPECT_TRUE(contents == std::vector<std::string>(3, "old") || contents == std::vector<std::string>(3, "new"))
            << testing::PrintToString(contents) << " " << report;
        EXPECT_FALSE(exists(journal()));
    }
}

TEST_F(WriteBatchTest, AJournalThatIsNotWholeIsSetAsideAndReplaysNothing) {
    const std::string whole = WriteBatch::Encode({{"profile", "new"}, {"daily", "new"}});
    const std::string outside = WriteBatch::Encode({{"../profile", "new"}, {"daily", "new"}});
    // One is a byte short, one names a file outside the journal's folder, and one is a bare
    // beginning. In the second, "daily" would be valid by itself, but one bad name rejects the
    // whole journal.
    for (const std::string& bytes : {whole.substr(0, whole.size() - 1), outside, std::string("TRJ1")}) {
        ASSERT_EQ(File::WriteAtomically(journal(), bytes), std::nullopt);
        EXPECT_THAT(WriteBatch::Recover(journal()), HasSubstr("not a whole journal"));
        EXPECT_THAT(Contents(), testing::Each("old"));
        EXPECT_FALSE(exists(journal()));
    }
    // Each of the three journals was kept under a name of its own.
    EXPECT_TRUE(exists(folder.path() / "journal.damaged.3"));
}

TEST_F(WriteBatchTest, AFileThatCannotBeWrittenLeavesTheOthersAndNoJournal) {
    // The journal is written, then the first file's rename fails.
    int renames = 0;
    // The count rises only at Rename steps: 1 is the journal, 2 is "profile".
    File::SetFaultHook([&](File::Step at) { return at == File::Step::Rename && ++renames == 2; });
    WriteAllNew();
    File::SetFaultHook({});
    EXPECT_THAT(Contents(), testing::ElementsAre("old", "new", "new"));
    // With the journal gone, a later recovery will not write the missed file either.
    EXPECT_FALSE(exists(journal()));
}

}  // namespace
}  // namespace engine
