/*
 * Checks that writes, appends, reads and moves of files leave whole content behind when a step
 * fails or the process dies. A global fault hook is asked before the steps of a write: returning
 * true makes the step fail, and exiting inside it imitates a crash. The tests then read the file
 * back from a temporary folder.
 */
#include <csignal>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "engine/storage/File.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::Optional;

TEST(File, FailingOrDyingAtAnyStepLeavesAWholeFile) {
    const TempFolder folder;
    const auto path = folder.path() / "not/yet/there/save";
    for (int number = 0; number < static_cast<int>(File::Step::Count); ++number) {
        SCOPED_TRACE(number);
        const auto step = static_cast<File::Step>(number);
        // By SyncFolder the new content is already in place; a fault at an earlier step leaves the
        // old.
        const std::string survivor = step == File::Step::SyncFolder ? "the new one" : "old";
        ASSERT_EQ(File::WriteAtomically(path, "old"), std::nullopt);

        File::SetFaultHook([&](File::Step next) { return next == step; });
        EXPECT_THAT(File::WriteAtomically(path, "the new one"), Optional(HasSubstr("not/yet/there")));
        EXPECT_EQ(File::Read(path).bytes, survivor);
        EXPECT_FALSE(exists(folder.path() / "not/yet/there/save.tmp"));

        File::SetFaultHook([&](File::Step next) {
            if (next == step) std::_Exit(7);
            return false;
        });
        // The statement runs in a child process, so only the child dies. Whether it leaves a
        // `save.tmp` is not checked, as a dead process cannot tidy up.
        EXPECT_EXIT((void)File::WriteAtomically(path, "the new one"), testing::ExitedWithCode(7), "");
        EXPECT_EQ(File::Read(path).bytes, survivor);
        // Left in place, the hook would end the test itself at the next round's first writes.
        File::SetFaultHook({});
    }
}

TEST(File, AppendThatFailsPartWayLeavesTheFileAsItWas) {
    const TempFolder folder;
    const auto path = folder.path() / "journal";
    ASSERT_EQ(File::Append(path, "first\n"), std::nullopt);
    ASSERT_EQ(File::Append(path, "second\n"), std::nullopt);

    // A limit on the size of files stands in for a disk that fills up in the middle of the write.
    rlimit normal{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &normal), 0);
    rlimit tight = normal;
    // The file holds 13 bytes, so 7 of the new line's 33 still fit and have to be cut off again.
    tight.rlim_cur = 20;
    // By default this signal ends the process; ignored, it lets the write return an error.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
    const File::Error error = File::Append(path, "a line longer than the room left\n");
    // The limit holds for the whole process, so it is lifted before anything else is written.
    setrlimit(RLIMIT_FSIZE, &normal);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_THAT(error, Optional(HasSubstr("journal: cannot write")));
    EXPECT_EQ(File::Read(path).bytes, "first\nsecond\n");
    EXPECT_THAT(File::Append(folder.path() / "absent/journal", "line\n"), Optional(HasSubstr("absent/journal")));
}

TEST(File, ReadTellsAbsentFromUnreadable) {
    const TempFolder folder;
    const std::string bytes(50'000, '\0');
    ASSERT_EQ(File::WriteAtomically(folder.path() / "save", bytes), std::nullopt);

    EXPECT_EQ(File::Read(folder.path() / "save", bytes.size()).bytes, bytes);
    EXPECT_EQ(File::Read(folder.path() / "save", bytes.size() - 1).status, File::Status::Unreadable);
    EXPECT_EQ(File::Read(folder.path()).status, File::Status::Unreadable);
    EXPECT_EQ(File::Read(folder.path() / "other").status, File::Status::Absent);
    // A path that leads through a plain file counts as absent, not as unreadable.
    EXPECT_EQ(File::Read(folder.path() / "save/inside").status, File::Status::Absent);
}

TEST(File, MoveAsideKeepsEarlierDamagedFiles) {
    const TempFolder folder;
    for (const char* bytes : {"first", "second", "third"}) {
        ASSERT_EQ(File::WriteAtomically(folder.path() / "save", bytes), std::nullopt);
        EXPECT_EQ(File::MoveAside(folder.path() / "save"), std::nullopt);
    }
    EXPECT_EQ(File::Read(folder.path() / "save.damaged").bytes, "first");
    EXPECT_EQ(File::Read(folder.path() / "save.damaged.2").bytes, "second");
    EXPECT_EQ(File::Read(folder.path() / "save.damaged.3").bytes, "third");
    // The last round moved the file away, and moving an absent file is an error.
    EXPECT_NE(File::MoveAside(folder.path() / "save"), std::nullopt);
}

}  // namespace
}  // namespace engine
