/*
 * Checks that preferences come back from their JSON file with the same values and types, that Save
 * writes only when something changed, and that a file it cannot accept is moved aside. A restart
 * is imitated by a second Preferences object on the same path. LogCapture collects the errors that
 * the tests look at.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "engine/storage/File.h"
#include "engine/storage/Preferences.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;

class PreferencesTest : public testing::Test {
protected:
    LogCapture log;
    TempFolder folder;
    // Built from `folder`, so it has to be declared after it.
    std::filesystem::path file = folder.path() / "preferences.json";
};

TEST_F(PreferencesTest, ValuesSurviveARestart) {
    Preferences before(file);
    before.SetInt("level", -7);
    before.SetFloat("volume", 0.3f);
    before.SetFloat("whole", 1);
    before.SetFloat("broken", NAN);
    before.SetString("name", "Å\"\n\0\xff"s);
    before.SetInt("deleted", 1);
    before.DeleteKey("deleted");
    before.Save();

    const Preferences after(file);
    EXPECT_EQ(after.GetInt("level"), -7);
    EXPECT_EQ(after.GetFloat("volume"), 0.3f);
    // A float that happens to be whole stays a float, so reading it as an int gives the default.
    EXPECT_EQ(after.GetInt("whole", 5), 5);
    EXPECT_EQ(after.GetFloat("broken", 2), 2);
    EXPECT_EQ(after.GetString("name"), "Å\"\n\0\uFFFD"s);
    EXPECT_FALSE(after.HasKey("deleted"));
    EXPECT_EQ(log.errors, "");
}

TEST_F(PreferencesTest, WritesOnlyChangesAndRetriesAfterAFailure) {
    Preferences preferences(file);
    preferences.SetInt("level", 1);
    File::SetFaultHook([](File::Step) { return true; });
    preferences.Save();
    File::SetFaultHook({});
    EXPECT_THAT(log.errors, HasSubstr("not saved"));

    // Nothing was set since the failed save, but the change still counts as unsaved and is written
    // now.
    preferences.Save();
    EXPECT_TRUE(remove(file));

    // Setting the value it already has and deleting a missing key are no changes, so the file
    // stays away.
    preferences.SetInt("level", 1);
    preferences.DeleteKey("absent");
    preferences.Save();
    EXPECT_FALSE(exists(file));
}

TEST_F(PreferencesTest, AMalformedFileIsMovedAside) {
    // Besides broken syntax these cover a wrong root, a nested value, numbers too large for a
    // 32-bit int or a float, and nesting that could exhaust the stack of a recursive parser.
    for (const std::string& text :
         {""s, R"({"a": 1)"s, "[1]"s, R"({"a": 1, "b": {}})"s, R"({"a": 5000000000})"s, R"({"a": 1e300})"s,
          std::string(100'000, '['),
          R"({"a": )" + std::string(100'000, '[') + std::string(100'000, ']') + R"(, "b": 1})"}) {
        ASSERT_EQ(File::WriteAtomically(file, text), std::nullopt);
        EXPECT_FALSE(Preferences(file).HasKey("a"));
        EXPECT_EQ(File::Read(folder.path() / "preferences.json.damaged").bytes, text);
        EXPECT_TRUE(remove(folder.path() / "preferences.json.damaged"));
    }
    EXPECT_THAT(log.errors, HasSubstr("preferences.json: is not a preferences file"));
    EXPECT_THAT(log.errors, HasSubstr("preferences.json: is nested deeper than 256 levels"));
}

}  // namespace
}  // namespace engine
