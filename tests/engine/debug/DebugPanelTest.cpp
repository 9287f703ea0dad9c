/*
 * Checks that options added to DebugPanel can be set, run and read back by name from plain text,
 * and that a name stands for one option. The options act on the tests' own variables through the
 * getters and setters given to them, so a variable shows whether a text really took effect.
 */
#include <gmock/gmock.h>

#include "engine/debug/DebugPanel.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::Optional;

TEST(DebugPanel, SetsAndRunsOptionsFromText) {
    int runs = 0;
    bool flag = false;
    int number = 0;
    int choice = 1;
    DebugPanel::AddAction("Test", "test.run", [&] { ++runs; });
    DebugPanel::AddFlag(
        "Test", "test.flag", [&] { return flag; }, [&](bool value) { flag = value; });
    DebugPanel::AddNumber(
        "Test", "test.number", [&] { return number; }, [&](int value) { number = value; });
    DebugPanel::AddChoice(
        "Test", "test.choice", {{"One", 1}, {"Two", 2}}, [&] { return choice; }, [&](int value) { choice = value; });

    // The rows run in order and build on one another: the flag starts false, so "true" has to
    // change it before "0" can turn it back, and -12 stays in the number for the check after the
    // refused texts.
    const struct {
        const char* name;
        const char* value;
        const char* shown;  ///< What the option reads afterwards; empty for the action.
    } accepted[] = {
        {"test.run", "", ""},          {"test.flag", "true", "true"}, {"test.flag", "0", "false"},
        {"test.number", "-12", "-12"}, {"test.choice", "Two", "Two"},
    };
    for (const auto& [name, value, shown] : accepted) {
        EXPECT_EQ(DebugPanel::Apply(name, value), std::nullopt) << name << " " << value;
        EXPECT_EQ(DebugPanel::Describe(*DebugPanel::Find(name)), shown) << name;
    }
    // The action ran for its own row alone; describing it must not run it.
    EXPECT_EQ(runs, 1);

    const struct {
        const char* name;
        const char* value;
        const char* problem;
    } refused[] = {
        {"test.absent", "", "there is no debug option test.absent"},
        {"test.run", "now", "takes no value"},
        {"test.flag", "yes", "cannot be set"},
        {"test.number", "12x", "cannot be set"},
        {"test.number", "", "cannot be set"},
        {"test.choice", "Three", "cannot be set"},
    };
    for (const auto& [name, value, problem] : refused) {
        EXPECT_THAT(DebugPanel::Apply(name, value), Optional(HasSubstr(problem))) << name << " " << value;
    }
    EXPECT_EQ(number, -12) << "a refused value changes nothing";
    EXPECT_EQ(runs, 1);
}

TEST(DebugPanel, AddingANameAgainReplacesTheOption) {
    int first = 0;
    int second = 0;
    DebugPanel::AddAction("Test", "test.again", [&] { ++first; });
    // Counted after the first adding, so options that were there before do not matter.
    const std::size_t count = DebugPanel::options().size();
    DebugPanel::AddAction("Other", "test.again", [&] { ++second; });
    EXPECT_EQ(DebugPanel::options().size(), count);
    EXPECT_EQ(DebugPanel::Apply("test.again"), std::nullopt);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    // The replacement brings its own category as well as its own callback.
    EXPECT_EQ(DebugPanel::Find("test.again")->category, "Other");
}

}  // namespace
}  // namespace engine
