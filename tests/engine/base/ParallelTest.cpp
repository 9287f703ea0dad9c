#include <stdexcept>
#include <thread>
#include <vector>

#include <gmock/gmock.h>

#include "engine/base/Parallel.h"

namespace engine {
namespace {

using testing::ThrowsMessage;

// What is read on other threads is used on this one, each once and only after its reading, while a failed reading
// is used not at all and thrown once the others have been used.
TEST(Parallel, EachResultIsUsedOnTheCallingThreadAsSoonAsItIsMade) {
    constexpr std::size_t Count = 40;
    std::vector<int> made(Count, 0);
    std::vector<int> used(Count, 0);
    std::vector<std::thread::id> makers(Count);
    const std::thread::id caller = std::this_thread::get_id();
    bool usedElsewhere = false;
    bool usedBeforeMade = false;

    const auto run = [&] {
        ParallelForThen(
            Count,
            [&](std::size_t i) {
                makers[i] = std::this_thread::get_id();
                if (i == 7) throw std::runtime_error("7 is unreadable");
                made[i] = static_cast<int>(i) + 1;
            },
            [&](std::size_t i) {
                usedElsewhere = usedElsewhere || std::this_thread::get_id() != caller;
                usedBeforeMade = usedBeforeMade || made[i] != static_cast<int>(i) + 1;
                ++used[i];
            });
    };
    EXPECT_THAT(run, ThrowsMessage<std::runtime_error>("7 is unreadable"));

    EXPECT_FALSE(usedElsewhere);
    EXPECT_FALSE(usedBeforeMade);
    for (std::size_t i = 0; i < Count; ++i) {
        EXPECT_EQ(used[i], i == 7 ? 0 : 1) << i;
        EXPECT_NE(makers[i], caller) << i;
    }
}

}  // namespace
}  // namespace engine
