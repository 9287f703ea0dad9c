/*
 * Checks that a reward shown as flying icons is paid in full and once, however the flight ends.
 * Fly() hands FxClaimItem one payment for each icon, one for the end and a callback that counts
 * closes. The tests then compare the user's gold, the figure in the top bar and whether input is
 * blocked at chosen moments.
 */
#include "core/util/Helper.h"
#include "core/widgets/FxClaimItem.h"
#include "core/widgets/TopBar.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "support/GameTest.h"

namespace {

class RewardFlight : public GameTest {
protected:
    RewardFlight() { EnterGame(); }

    /// Pays 10 gold for each icon and 1000 at the end.
    void Fly(int icons) {
        const auto pay = [](int gold) { return [gold] { User::Instance().Add(ItemID::Gold, gold); }; };
        FxClaimItem::Instance()->ItemMove(ItemID::Gold, icons, {0, -3, 0},
                                          TopBar::Instance()->gold->icon->node().position(), 0, pay(10), pay(1000),
                                          [this] { ++closes; });
    }
    // A frame has to run after the pointer moves before the answer of IsOverUI() is read.
    bool Blocked() {
        engine::Input::MovePointer({270, 480});
        Frames();
        return Helper::IsOverUI();
    }

    int closes = 0;
};

TEST_F(RewardFlight, PaysAsTheIconsLandAndBlocksInputUntilTheLastFlightEnds) {
    Time::SetTimeScale(0);
    Fly(5);
    // Without icons the final 1000 is paid at once, which makes 1512 out of a starting 512.
    Fly(0);
    EXPECT_EQ(Gold(), 1512);
    Seconds(1.1);
    Shot("reward-flight");
    EXPECT_EQ(closes, 1);
    // One icon of the first flight has landed by now: 1512 + 10. The other 40 and the final 1000
    // bring the total to 2562.
    EXPECT_EQ(TopBar::Instance()->gold->txtValue->text(), "1522");
    EXPECT_TRUE(Blocked());
    Seconds(1.3);
    EXPECT_EQ(Gold(), 2562);
    EXPECT_EQ(closes, 2);
    EXPECT_FALSE(Blocked());
}

TEST_F(RewardFlight, OneCutShortCreditsWhatIsOutstandingOnce) {
    const struct {
        const char* name;
        std::function<void()> cut;
        int closes;
    } cuts[] = {
        {"clean-up", [] { BaseScene::Instance()->CleanUp(); }, 1},
        {"scene change", [] { Loader::Instance()->LoadScene(SceneName::GameScene); }, 0},
        {"quitting", [this] { Restart(), EnterGame(); }, 0},
    };
    for (const auto& [name, cut, expectedCloses] : cuts) {
        // Before any has landed, and with some landed, some flying and some not yet launched.
        for (const double seconds : {0.0, 1.3}) {
            const int before = Gold();
            closes = 0;
            Fly(10);
            Seconds(seconds);
            cut();
            // Leaves time for a leftover icon to land, so that a second payment would show in the
            // sum of 10 * 10 + 1000.
            Seconds(5);
            EXPECT_EQ(Gold() - before, 1100) << name << " after " << seconds;
            EXPECT_EQ(closes, expectedCloses) << name;
            EXPECT_FALSE(Blocked()) << name;
        }
    }
}

}  // namespace
