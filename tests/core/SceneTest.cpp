/*
 * Covers the parts that tie scenes and screen together: singleton lookup, the loader with its
 * versus screen, markers placed on a canvas, and screen shapes. The loading tests start the real
 * game and watch the Loader while time runs, sometimes with the time scale at 0. The display tests
 * build small node trees of their own and compare positions with worked-out numbers.
 */
#include "core/GameEvent.h"
#include "core/util/RectEdgeUtil.h"
#include "core/util/SceneObjectUtil.h"
#include "core/util/SpriteExtensions.h"
#include "core/util/ThisPlatform.h"
#include "engine/Resources.h"
#include "engine/anim/Skeleton.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "support/GameTest.h"

namespace {

struct Manager : Singleton<Manager> {};

using Singletons = EngineTest;

// The first manager is returned while it lives. After its end the active one wins although the
// hidden one was added earlier, and the hidden one serves last. Destroying the current one clears
// HasInstance() until Instance() looks for another.
TEST_F(Singletons, TheFirstIsKeptAndThenAnActiveOneIsPreferred) {
    EXPECT_EQ(Manager::Instance(), nullptr);
    Manager& first = NewNode().Add<Manager>();
    Manager& hidden = NewNode().Add<Manager>();
    Manager& active = NewNode().Add<Manager>();
    hidden.node().SetActive(false);
    for (Manager* expected : {&first, &active, &hidden}) {
        EXPECT_EQ(Manager::Instance(), expected);
        expected->node().Destroy();
        EXPECT_FALSE(Manager::HasInstance());
    }
}

using Loading = GameTest;

TEST_F(Loading, OnlyTheFirstLoadHasABarAndOneLoadRunsAtATime) {
    Launch();
    Loader& loader = *Loader::Instance();
    Seconds(1.5);
    EXPECT_NEAR(loader.slider->value(), 0.4, 0.01);
    Until([&] { return loader.busy(); });
    UntilLoaded();
    EXPECT_EQ(loader.slider->value(), 1);

    engine::Object listener;
    int loads = 0;
    int shown = 0;
    Scenes::OnActiveSceneChanged.AddListener(&listener, [&] { ++loads; });
    Loader::OnSceneShown.AddListener(&listener, [&] { ++shown; });
    // Registered before the load and invoked after it: if the scene change did not clear the bus,
    // the listener would fail the test.
    GameEvent::OnStartGame.AddListener(&listener, [] { FAIL() << "the bus outlasted its scene"; });
    Time::SetTimeScale(0);
    loader.LoadScene(SceneName::GameScene);
    Frames(3);
    // Both requests come while the first load is under way and are ignored, so just one scene
    // change and one "shown" event are counted.
    loader.LoadScene(SceneName::GameScene);
    loader.LoadPvPScene("GameScene");
    EXPECT_FALSE(loader.objProgress->activeSelf());
    Seconds(1.1);
    GameEvent::OnStartGame.Invoke();
    EXPECT_FALSE(loader.busy() || loader.node().activeSelf());
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(BaseScene::prevSceneName, SceneName::GameScene);
    // Loading sets the time scale back to 1, although it was 0 when the load began and the load
    // ran its course regardless.
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(Loading, TheVersusScreenShowsEachKindOnceAndTheStrongestFigure) {
    EnterGame();
    Loader& loader = *Loader::Instance();
    const VersusScreen& versus = *loader._bgVS;
    // Looks the figure up on each call, because a later load can put another one in its place.
    const auto shownFigure = [&] { return versus.player.skePos->GetInChildren<Skeleton>()->node().name; };
    // Two fighters of one kind must give a single icon. The three icons expected below are this
    // kind and two more from the formation the game starts with.
    for (const int2 cell : {int2{0, 0}, int2{0, 1}}) User::Instance().AddContentDoiHinh(ItemID::Danh_Gan_5, cell);
    loader.LoadPvPScene("GameScene");
    Seconds(2);
    Shot("versus-counting");
    Until([&] { return versus.enemy.iconParent->activeSelf(); });
    Shot("versus");
    EXPECT_THAT(std::stoi(versus._txtCounting->text()), testing::AllOf(testing::Ge(3), testing::Le(7)));
    EXPECT_EQ(versus.player.icons.size(), 3u);
    EXPECT_EQ(shownFigure(), "Danh_Gan_5");
    UntilLoaded();

    // With an empty formation no icons are left over from the load before, and Danh_Xa_1 stands in
    // as the figure.
    User::Instance().doiHinh() = {};
    loader.LoadPvPScene("GameScene");
    UntilLoaded();
    EXPECT_TRUE(versus.player.iconParent->children().empty());
    EXPECT_EQ(shownFigure(), "Danh_Xa_1");
}

using Display = EngineTest;

TEST_F(Display, AMarkerSitsOverItsObjectOrOnTheEdgeTowardsIt) {
    Camera& camera = NewNode().Add<Camera>(Camera::Role::Main);
    camera.node().SetPosition({0, 0, -10});
    Canvas& canvas = NewNode().Add<Canvas>();
    Node& marker = canvas.node().AddChild("Marker", Anchoring::At(anchor::Center, {0, 0}, {108, 192}));
    Node& object = NewNode();
    constexpr Vec2 Edge = Vec2(540, 960) * 0.899f;
    const struct {
        Vec3 position;
        bool onScreen;
        Vec2 place;
    } cases[] = {{{1, 0, 0}, true, {96, 192}},
                 {{0, 50, 0}, false, {0, Edge.y}},
                 {{0, -50, 0}, false, {0, -Edge.y}},
                 {{50, -2, 0}, false, {Edge.x, 0}},
                 {{-50, -2, 0}, false, {-Edge.x, 0}},
                 {{50, 48, 0}, false, {Edge.x, Edge.x}},
                 {{-11.25f, 8, -20}, false, {0, -Edge.y}}};
    for (const auto& [position, onScreen, place] : cases) {
        object.SetPosition(position);
        EXPECT_EQ(SceneObjectUtil::SetCanvasPos(object, {0, 2, 0}, camera, canvas, marker), onScreen);
        EXPECT_LT(glm::distance(marker.anchoredPosition(), place), 0.01f) << testing::PrintToString(position);
    }
}

TEST_F(Display, ShapesEdgesAndSpritePixels) {
    // The shape follows from height divided by width: about 1.33 is a tablet, 2.17 an iPhone X and
    // 2.33 a long screen. The groups tested together exclude each other.
    Screen::SetWindowSize({1536, 2048});
    EXPECT_TRUE(ThisPlatform::IsTablet() && !ThisPlatform::IsIphoneX());
    Screen::SetWindowSize({1080, 2340});
    EXPECT_TRUE(ThisPlatform::IsIphoneX() && !ThisPlatform::IsLongScene() && !ThisPlatform::IsTablet());
    Screen::SetWindowSize({540, 1260});
    EXPECT_TRUE(ThisPlatform::IsLongScene());

    Node& rect = NewNode().AddChild("Rect", Anchoring::Fill({1, 2, 3, 4}));
    // The sign is turned round on the way into the anchoring: -30 is stored as a right margin of
    // 30, and the other three margins stay.
    RectEdgeUtil::SetRight(rect, -30);
    EXPECT_EQ(rect.anchoring(), Anchoring::Fill({1, 2, 30, 4}));

    const engine::Pixels square = SpriteExtensions::ToTexture(&Resources::GetSprite("test/shapes/square"));
    EXPECT_EQ(square.width, 96);
    EXPECT_EQ(square.At(95, 95), Color::White);
}

}  // namespace
