#include "battle/scene/InputManager.h"
#include "defend/DefendModeManager.h"
#include "defend/DefendModeScene.h"
#include "engine/anim/Animator.h"
#include "engine/render/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RowLayout.h"
#include "screens/tutorial/TutItem.h"
#include "templates/BattleSceneParts.h"
#include "templates/Templates.h"
#include "templates/UiKit.h"

using parts::MainButton, parts::SmallButton;

namespace {

constexpr float MainRow = ui::BannerHeight + 14;
constexpr float SecondRow = MainRow + MainButton.y + 8;
constexpr float GiftHeight = 330;
constexpr Vec2 PlaneSize{230, 150};

// The camera stands behind and above the middle of the player's rows and looks up the board, which recedes into the
// distance; near enough that the lane where the waves come in takes little of the screen. The manager turns it and
// sets its field of view for the shape of the screen.
constexpr Vec3 CameraPosition{BattleManager::MapPosition.x, -12, -14};
/// Beyond the far edge of the map.
constexpr Color Sky = Color::Hex(0x8fd3fb);

void BuildCameras(DefendModeScene& scene, Node& root) {
    scene.UICamera = parts::BuildCamera(root, "UICamera", Camera::Role::Other, {0, 0});
    Camera& camera = parts::BuildCamera(root, "GameCamera", Camera::Role::Main, {0, 0});
    camera.node().SetPosition(CameraPosition);
    camera.orthographic = false;
    camera.background = Sky;
    scene.GameCamera = camera;
}

void BuildManager(Node& root, Camera& camera) {
    Node& node = root.AddChild("DefendModeManager");
    node.Add<InputManager>();
    auto& battle = node.Add<DefendModeManager>();
    battle.mainCamera = camera;
    parts::BuildTrash(battle);
}

void BuildHeader(DefendModeScene& scene, Node& hud) {
    // Below the top bar: the label is longer than the merge mode's.
    scene.txtLevel = ui::Text(hud, "txtLevel", "", 64, ui::Top(168, {900, 80}));
    Slider& bar = ui::ProgressBar(hud, "levelProgressObject", ui::Top(256, {620, 44}));
    scene.levelProgressObject = bar.node();
    scene.levelProgress = bar.fill.Get();
    scene.levelProgress->fill = Image::Fill::FromLeft;
}

void BuildButtons(DefendModeScene& scene, Node& group) {
    const Anchoring corner = ui::Inside(anchor::TopLeft, {30, 24}, SmallButton);
    scene.btnSetting = ui::IconButton(group, "btnSetting", "ui/icons/gear", ui::Blue, corner);
    scene.btnPause = ui::IconButton(group, "btnPause", "ui/icons/pause", ui::Blue, corner);
    scene._recycleTf = group.AddChild("_recycleTf", ui::Inside(anchor::Bottom, {0, SecondRow}, SmallButton));

    // What only the preparation needs goes when the battle starts.
    Node& prepare = group.AddChild("prepareGroup", Anchoring::Fill());
    scene.prepareGroup = prepare.Add<CanvasGroup>();
    scene.btnPlay = ui::Button(prepare, "btnPlay", "FIGHT", ui::Gold, ui::Bottom(MainRow, {340, MainButton.y}));
    Node& row = parts::MenuRow(prepare, 324);
    const auto entry = [&row](const char* name, const char* icon) -> Button& {
        return parts::MenuEntry(row, name, icon);
    };
    scene.btnShop = entry("btnShop", "shop");
    scene.btnCard = entry("btnCard", "cards");
    scene.btnSpinCard = entry("btnSpinCard", "spin");
    scene.btnStarterPack = entry("btnStarterPack", "starter_pack");
    scene.btnRemoveAds = entry("btnRemoveAds", "no_ads");
    scene.shopNotice = ui::NoticeMark(scene.btnShop->node(), "shopNotice");
    scene.noticeCard = ui::NoticeMark(scene.btnCard->node(), "noticeCard");
    TutItem::Tag(scene.btnShop->node(), TutUI::ClickBtnShop);
}

}  // namespace

void BuildDefendScene(Node& root) {
    auto& scene = root.Add<DefendModeScene>();
    scene.sceneName = SceneName::DefendScene;
    BuildCameras(scene, root);
    BuildManager(root, *scene.GameCamera);
    BuildBallWalls(root);

    scene.sceneOverlayCanvas = scene.overlayGoldCanvas = ui::ScreenCanvas(root, "overlayGoldCanvas", -1);
    Canvas& canvas = ui::ScreenCanvas(root, "Interface");
    Canvas& counters = ui::ScreenCanvas(root, "Counters", 30);
    for (Canvas* layer : {scene.sceneOverlayCanvas.Get(), &canvas, &counters}) layer->SetCamera(scene.UICamera);
    BuildTopBar(counters.node());

    Node& hud = canvas.node();
    BuildHeader(scene, hud);
    Node& group = hud.AddChild("btnGroup", Anchoring::Fill());
    scene.btnGroup = group.Add<CanvasGroup>();
    parts::BuildShop(scene, group, MainRow);
    BuildButtons(scene, group);
    BuildSkillButtons(scene, group);
    scene.boostGroup = BuildBoosts(group);
    scene.anim = hud.Add<Animator>();
    scene.anim->AddClip(Clip("HideUIDefendMode", 0.3f).Fade(*scene.prepareGroup, {{0, 1}, {0.3f, 0}}));

    parts::BuildGift(scene, hud, ui::Inside(anchor::Left, {24, GiftHeight}, SmallButton));
    // At the left edge, beside the lane; the gift, which shares its place, is not sent in this scene.
    scene.btnMayBay = BuildMayBay(hud, ui::Inside(anchor::Left, {10, GiftHeight}, PlaneSize));
    BuildSeasonalEffects(ui::Seasonal(hud, Theme::Halloween), {"bats", "ghosts"});
    parts::BuildCheatButton(scene, hud);
    scene.btnMayBay->node().SetActive(false);
    BuildOverlays(root);
    BuildTutorial(root);
}
