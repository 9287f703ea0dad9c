/*
 * Drives PopupManager through opening, stacking, delaying and closing screens, mostly with the
 * message box PopupNotice. The fixture enters the game first, then records each popup count that
 * GameEvent reports. Its listener object is the key under which the tests register their
 * callbacks. Most checks wait half a second after a step, because opening and closing finish only
 * when a clip has played.
 */
#include "core/GameEvent.h"
#include "core/popup/PopupLoading.h"
#include "core/popup/PopupManager.h"
#include "core/popup/PopupNotice.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "support/GameTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Popups : public GameTest {
protected:
    Popups() {
        EnterGame();
        GameEvent::OnPopupChanged.AddListener(&listener, [this](int count) { counts.push_back(count); });
    }

    static PopupManager& manager() { return *PopupManager::Instance(); }
    // The cast to a reference throws std::bad_cast if the screen under this ID is of another type.
    static PopupNotice& notice() { return dynamic_cast<PopupNotice&>(*manager().GetPopup(PopupID::PopupNotice)); }

    engine::Object listener;
    std::vector<int> counts;
};

TEST_F(Popups, AScreenRunsItsEventsInOrderWhileTheGameIsPausedAndIsReused) {
    std::vector<std::string> events;
    const auto note = [&](const char* name) { return [&events, name] { events.push_back(name); }; };
    PopupManager::OnShowDone.AddListener(&listener, note("shown"));
    PopupManager::OnCloseDoneEvent.AddListener(&listener, note("closed"));
    // The callback runs before the node is activated, so a pause flag or a listener set here
    // already counts for this opening.
    manager().OpenPopup<PopupNotice>(PopupID::PopupNotice, [&](PopupNotice& box) {
        EXPECT_FALSE(box.node().activeSelf());
        box.isPause = true;
        box.onOpen.AddListener(&listener, note("open"));
        box.onClose.AddListener(&listener, note("close"));
    });
    PopupNotice::Show("Ignored", "It is showing already");
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_NE(notice().txtTitle->text(), "Ignored");
    Seconds(0.5);

    TapOn(*notice().btnClose);
    // A second close during the closing clip must change nothing: the events below hold "close"
    // once and the counts drop to 0 once.
    notice().Close();
    EXPECT_TRUE(manager().hasPopup()) << "until its clip has played";
    Seconds(0.5);
    EXPECT_THAT(events, ElementsAre("open", "shown", "close", "closed"));
    EXPECT_EQ(Time::timeScale(), 1);

    events.clear();
    const PopupNotice* first = &notice();
    PopupNotice::Show("Again", "");
    Seconds(0.5);
    EXPECT_EQ(&notice(), first);
    // The manager's own events keep their listeners, while onOpen and onClose have lost theirs. A
    // caller must therefore add them again for each opening.
    EXPECT_THAT(events, ElementsAre("shown")) << "the screen's own listeners went when it was hidden";
    EXPECT_THAT(counts, ElementsAre(1, 0, 1));
}

TEST_F(Popups, ScreensStackAndOnlyTheLastCloseRestoresTime) {
    PopupNotice::Show("Below", "");
    // The covering screen pauses and the box below it does not, so the time scale depends on the
    // whole stack and not on the top screen.
    manager().OpenPopup<Popup>(PopupID::PopupLoading, [](Popup& popup) { popup.isPause = true; });
    Seconds(0.5);
    TapOn(*notice().btnClose);
    EXPECT_FALSE(notice().isClosing) << "it is covered";

    // Covering stops taps, but a close from code still works. Showing the box again at once puts
    // it on top.
    notice().Close();
    PopupNotice::Show("On top again", "");
    Seconds(0.5);
    EXPECT_EQ(manager().TopPopup(), &notice());
    EXPECT_EQ(Time::timeScale(), 0) << "a box that does not pause leaves the game paused under one that does";

    // While this flag is set, CloseCurrentPopup() leaves the screen open.
    notice().isPopupGameWin = true;
    manager().CloseCurrentPopup();
    EXPECT_FALSE(notice().isClosing);
    notice().isPopupGameWin = false;
    manager().CloseCurrentPopup();
    Seconds(0.5);
    EXPECT_EQ(manager().showingPopup(), PopupID::PopupLoading);
    EXPECT_EQ(Time::timeScale(), 0);
    manager().OnClosePopup(PopupID::PopupLoading);
    Seconds(0.5);
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(Popups, ADelayShowsTheLoadingScreenMeanwhile) {
    manager().OpenPopup(PopupID::PopupNotice, {}, 2);
    Seconds(1.9);
    EXPECT_EQ(manager().showingPopup(), PopupID::PopupLoading);
    Shot("popup-loading");
    Seconds(0.5);
    // Half a second past 1.9 s the delay of 2 s is over, and the loading screen has gone from the
    // list.
    EXPECT_THAT(manager().GetOpeningPopups(), ElementsAre(Ref<Popup>(notice())));

    manager().OpenPopup(PopupID::PopupRevive);
    EXPECT_THAT(log.errors, HasSubstr("PopupRevive"));
}

TEST_F(Popups, AMessageBoxButtonActsOnceAndClosesIt) {
    int presses = 0;
    // Two rounds are needed because the screen is reused: if the first handler stayed on the
    // button, the second tap would call both and presses would end at 3.
    for (int round = 0; round < 2; ++round) {
        manager().OpenPopup<PopupNotice>(PopupID::PopupNotice, [&](PopupNotice& box) {
            box.SetData("Sell?", "It will be gone for good.",
                        {ButtonContent{[&] { ++presses; }, "Sell"}, std::nullopt});
        });
        Seconds(0.5);
        Shot("popup-buttons");
        TapOn(*notice().btns[0]);
        Seconds(0.5);
        EXPECT_FALSE(manager().hasPopup());
    }
    EXPECT_EQ(presses, 2);
    // The button given as nullopt falls back to the label "OK".
    EXPECT_EQ(notice().btns[1]->node().GetInChildren<Label>()->text(), "OK");

    PopupNotice::Show("RETRY", "Video Ads not available");
    // A box shown with text alone hides its first button, even though the rounds above had filled
    // it.
    EXPECT_FALSE(notice().btns[0]->node().activeSelf());
}

}  // namespace
