#pragma once

#include "app/Game.h"
#include "core/loader/Loader.h"
#include "data/User.h"
#include "engine/render/Canvas.h"
#include "screens/tutorial/TutorialManager.h"
#include "services/local/StandIn.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

/// The real game with its real assets. Call `Launch` or `EnterGame` first.
class GameTest : public EngineTest {
protected:
    /// The lessons for new players stay out of the way unless a test asks for them.
    GameTest() : EngineTest("assets") { TutorialManager::SetSkipTut(true); }

    /// As far as reading the profile. The stand-in providers answer by themselves; see `StandIn::answers`.
    void Launch() {
        StandIn::answers().automatic = true;
        Game::Launch(*engine);
    }
    /// On until the game scene has been uncovered.
    void EnterGame() {
        Launch();
        Until(
            [] { return BaseScene::currentSceneName == SceneName::GameScene && Scenes::activeName() == "GameScene"; });
        UntilLoaded();
    }
    void UntilLoaded() {
        Until([] { return !Loader::Instance()->busy(); });
    }
    /// Fails the test after a minute of frames.
    void Until(const std::function<bool()>& condition) {
        for (int frame = 0; !condition(); ++frame) {
            ASSERT_LT(frame, 60 / Step) << "waited in vain";
            Frames();
        }
    }

    /// Taps the middle of a control, whatever may cover it.
    void TapOn(const Component& control) {
        const Node& node = control.node();
        Tap(node.GetInParents<Canvas>()->view().WorldToScreen(node.ToWorld({node.rect().center(), 0})));
    }

    static int Gold() { return User::Instance()[ItemID::Gold]; }

    LogCapture log;
};
