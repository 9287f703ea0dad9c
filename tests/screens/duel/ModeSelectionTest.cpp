/*
 * Exercises the popup that offers the duel and defend modes: the tutorial hands on its two start
 * buttons, and the lock over each mode. Both tests drive the scene rather than the popup, then let
 * two frames pass so that the popup can be looked up by its id. The state that matters lives in
 * the user's save: the playing level, the completed tutorials and the two open flags.
 */
#include "engine/ui/Button.h"
#include "screens/duel/PopupSelectModePvp.h"
#include "support/MergeTest.h"

using enum ItemID;

namespace {

using ModeSelection = MergeTest;

// The cast gives null for a popup of another type, and the tests dereference the result at once,
// so the popup has to be open first.
PopupSelectModePvp* Modes() {
    return dynamic_cast<PopupSelectModePvp*>(PopupManager::Instance()->GetPopup(PopupID::PopupSelectPvpMode));
}

int HandsUnder(const PopupSelectModePvp& modes) {
    int hands = 0;
    for (const Ref<Button> start : {modes._btnStart, modes.btnStartDefendMode}) {
        // Counts direct children of the button alone, adding one where the name matches and the
        // child itself is switched on.
        for (const Node& child : start->node().children()) hands += child.name == "tutHand" && child.activeSelf();
    }
    return hands;
}

TEST_F(ModeSelection, TheFirstTimeAHandPointsAtEachModeUntilOneStarts) {
    user().Set(PlayingLevel, 5);
    user().userData.completedTutID.clear();
    scene().ShowTutSelectMode();
    Frames(2);
    PopupSelectModePvp& modes = *Modes();
    EXPECT_EQ(HandsUnder(modes), 2);
    EXPECT_TRUE(modes.tutObj.front()->activeSelf());
    EXPECT_TRUE(user().IsCompletedTutID(TutID::TutSelectMode));

    modes.OnPlay.Invoke();
    EXPECT_EQ(HandsUnder(modes), 0);
    EXPECT_FALSE(modes.tutObj.front()->activeSelf());
    modes.Close();
    Seconds(1);

    // Once is enough.
    scene().ShowTutSelectMode();
    Frames(2);
    EXPECT_FALSE(PopupManager::Instance()->hasPopup());
}

TEST_F(ModeSelection, BothModesAreLockedBeforeTheFifthLevelUnlessOpened) {
    const struct {
        int level;
        bool openedPvp;
        int openedDefend;
        bool duelLocked, defendLocked;
    } cases[] = {
        {3, false, 0, true, true},
        {4, true, 1, false, false},
        {5, false, 0, false, false},
    };
    // Level 4 with both flags set shows that a flag opens a mode early; level 5 with neither shows
    // that the level is enough by itself.
    for (const auto& [level, openedPvp, openedDefend, duelLocked, defendLocked] : cases) {
        SCOPED_TRACE(level);
        user().Set(PlayingLevel, level);
        user().SetIsOpenPvP(openedPvp);
        user().Set(isOpenDefendMode, openedDefend);
        GameScene::OpenModes(false);
        Frames(2);
        EXPECT_EQ(Modes()->_lockObj->activeSelf(), duelLocked);
        EXPECT_EQ(Modes()->lockObjDenfendMode->activeSelf(), defendLocked);
        Modes()->Close();
        Seconds(1);
    }
}

}  // namespace
