/*
 * Registers the game's scenes, starts the first one and builds the splash scene with the managers
 * that outlast it. BuildSplashScene creates the managers and fills in the few values they need at
 * once; SplashScene::StartUp later initialises several of them, one a frame. The splash scene must
 * therefore find them all in place when its routine runs.
 */
#include "app/Game.h"

#include "app/Services.h"
#include "app/SplashScene.h"
#include "app/TemplateList.h"
#include "content/AudioAssistant.h"
#include "content/Content.h"
#include "core/AppFocusManager.h"
#include "core/DontDestroy.h"
#include "core/util/CollectionUtil.h"
#include "data/CollectionManager.h"
#include "data/DailyRewardManager.h"
#include "data/SceneValues.h"
#include "data/ShopManager.h"
#include "data/TimeSchedule.h"
#include "services/FLeaderBoardManager.h"
#include "templates/Templates.h"

#ifdef TWINRANKS_DEBUG_TOOLS
#include "debug/DebugOptions.h"
#endif

namespace {

/// A manager on a node of its own that is named after it.
template <class Manager>
Manager& AddManager(Node& managers, const char* name) {
    // Returns the new component, so that a caller can go on to set a field or call a method in the
    // same statement.
    return managers.AddChild(name).Add<Manager>();
}

void BuildSplashScene(Node& root) {
    ReadTitlePictureAhead();
    // First, so that the profile has been read when the managers are created.
    auto& scene = root.AddChild("SplashScene").Add<SplashScene>();
    // SplashScene::sceneTheme and StartUp both read this field, which is Normal until it is set
    // here.
    scene._theme = SceneValues::Instance().theme;

    Node& managers = root.AddChild("Managers");
    managers.Add<DontDestroy>();
    AddManager<ContentPoolable>(managers, "Content").cItems = TemplateList();
    AddManager<AudioAssistant>(managers, "AudioAssistant");
    AddManager<AppFocusManager>(managers, "AppFocusManager");
    AddManager<TimeSchedule>(managers, "TimeSchedule");
    AddManager<ShopManager>(managers, "ShopManager");
    AddManager<CollectionManager>(managers, "CollectionManager");
    AddManager<DailyRewardManager>(managers, "DailyRewardManager");
    AddManager<FLeaderBoardManager>(managers, "FLeaderBoardManager").LoadValues();
    BuildServices(managers);
    BuildLoader(managers);
}

}  // namespace

void Game::Launch(Engine& engine) {
    CollectionUtil::Seed(Random::Game().Next());
    // The names have to be known before Start asks for "SplashScene" below, and before StartUp
    // loads the game scene.
    Scenes::Register("SplashScene", BuildSplashScene);
    Scenes::Register("GameScene", BuildGameScene);
    Scenes::Register("DefendScene", BuildDefendScene);
    engine.Start("SplashScene");
    Content::StartRuntime();
#ifdef TWINRANKS_DEBUG_TOOLS
    DebugOptions::Register();
#endif
}
