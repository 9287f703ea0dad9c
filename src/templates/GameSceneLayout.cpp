#include "battle/scene/GameManager.h"
#include "battle/scene/GameScene.h"
#include "battle/scene/InputManager.h"
#include "battle/skills/OpeningSkills.h"
#include "core/util/Layers.h"
#include "core/util/ThisPlatform.h"
#include "data/SceneValues.h"
#include "engine/Resources.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/RowLayout.h"
#include "screens/duel/PvpSilderManager.h"
#include "screens/tutorial/TutItem.h"
#include "templates/BattleSceneParts.h"
#include "templates/Templates.h"
#include "templates/UiKit.h"

namespace {

using parts::MainButton, parts::SmallButton;

constexpr float MainRow = ui::BannerHeight + 14;
constexpr float SecondRow = MainRow + MainButton.y + 8;
/// The gift comes down in the row under the board, between the duel button and the ranged offer.
constexpr float GiftX = 265;
// The plane is too large for that row, and flies beside the enemy's cells instead, clear of the player's.
constexpr float PlaneHeight = 330;
constexpr Vec2 PlaneSize{230, 150};

// A 3:4 screen shows the board larger (`GameManager::FitCamera`), so that it leaves no room for a row above it or
// below it, but a margin on each side. The menu stands there in two columns, the offers, the gift, the plane and the
// trash target below them, and the mode buttons join Play's row.
constexpr float MarginMiddle = 636;  ///< From the middle of the screen to that of a margin.
constexpr float MenuTop = 240;
constexpr float TabletGiftHeight = -20;
constexpr Vec2 TabletPlaneSize{200, 130};
constexpr float TabletModeGap = 233;  ///< From Play's middle to a mode button's.
constexpr float TabletShopGap = 455;  ///< From Play's middle to a purchase button's.
// A boss in the enemy's farthest row stands tall over the board there, into the top of the screen, so the title and
// the dots share the row of the settings button and the gold counter, side by side, and the board sits a little lower.
constexpr float TabletTitleX = -340;  ///< From the middle of the screen to the title's.
constexpr float TabletDotsX = 95;
constexpr float TabletDotsScale = 0.72f;

bool Roomy() {
    return ThisPlatform::IsTablet();
}

/// A small button's place in Play's row, centred on its height.
Anchoring BesidePlay(float x) {
    return ui::Inside(anchor::Bottom, {x, MainRow + (MainButton.y - SmallButton.y) / 2}, SmallButton);
}

void BuildManager(Node& root, Camera& camera) {
    Node& node = root.AddChild("GameManager");
    node.Add<InputManager>();
    auto& battle = node.Add<GameManager>();
    battle.mainCamera = camera;

    parts::BuildTrash(battle);

    Node& line = node.AddChild("MergeChain");
    battle.chain = line.Add<MergeChain>();
    battle.chain->mergeLine = line.Add<engine::LineRenderer>();
    battle.chain->mergeLine->sprite = &Resources::GetSprite("board/board/chain");
    battle.chain->mergeLine->sorting = {engine::SortingLayer::Foreground};
    battle.chain->mergeLine->width = 0.33f;
}

void BuildShop(GameScene& scene, Node& parent) {
    parts::BuildShop(scene, parent, MainRow);
    if (Roomy()) {
        scene.shop->btnBuyMeele->node().SetAnchoring(ui::Inside(anchor::Bottom, {-TabletShopGap, MainRow}, MainButton));
        scene.shop->btnBuyRange->node().SetAnchoring(ui::Inside(anchor::Bottom, {TabletShopGap, MainRow}, MainButton));
        scene.offers->btnInAppMelee->node().SetAnchoring(
            ui::Inside(anchor::Bottom, {-MarginMiddle, SecondRow}, SmallButton));
        scene.offers->btnInAppRange->node().SetAnchoring(
            ui::Inside(anchor::Bottom, {MarginMiddle, SecondRow}, SmallButton));
    }
    scene.btnMeleePos = parent.AddChild("btnMeleePos", scene.shop->btnBuyMeele->node().anchoring());
    scene.btnRangePos = parent.AddChild("btnRangePos", scene.shop->btnBuyRange->node().anchoring());
}

void BuildDots(GameScene& scene, Node& parent) {
    const int count = SceneValues::Instance().progressDots;
    const Vec2 size{84.f * count, 68};
    Node& bar = ui::Picture(parent, "noteBG", "ui/kit/pill",
                            Roomy() ? ui::Inside(anchor::Top, {TabletDotsX, 52}, size) : ui::Top(150, size))
                    .node();
    if (Roomy()) bar.SetLocalScale(TabletDotsScale);
    scene.noteBG = bar;
    ProgressDots& dots = *(scene.dots = bar.Add<ProgressDots>());
    dots.completedNote = &Resources::GetSprite("ui/kit/dot_done");
    dots.playingNote = &Resources::GetSprite("ui/kit/dot_playing");
    dots.nextNote = &Resources::GetSprite("ui/kit/dot_next");
    dots.bossNote = &Resources::GetSprite("ui/kit/dot_boss");
    for (int i = 0; i < count; ++i) {
        dots.bgBall.push_back(
            ui::Picture(bar, "Dot", "ui/kit/dot_next", ui::Center({82 * (i - (count - 1) / 2.f), 0})));
        dots.bossesIcon.push_back(ui::Icon(dots.bgBall.back()->node(), "Boss", "", ui::Center({0, 8}, {84, 84})));
    }
}

void BuildButtons(GameScene& scene, Node& group) {
    scene.btnSetting = ui::IconButton(group, "btnSetting", "ui/icons/gear", ui::Blue,
                                      ui::Inside(anchor::TopLeft, {30, 24}, SmallButton));
    scene.btnPlay = ui::Button(group, "btnPlay", "FIGHT", ui::Gold, ui::Bottom(MainRow, {340, MainButton.y}));
    scene.btnStartTf = group.AddChild("btnStartTf", scene.btnPlay->node().anchoring());
    scene.btnPlayTranform = group.AddChild("btnPlayTranform", scene.btnPlay->node().anchoring());
    scene.btnBoss = ui::IconButton(group, "btnBoss", "ui/icons/challenge", ui::Red,
                                   ui::Inside(anchor::Bottom, {-80, SecondRow}, SmallButton));
    scene.btnPvp = ui::IconButton(group, "btnPvp", "ui/icons/duel", ui::Red,
                                  ui::Inside(anchor::Bottom, {80, SecondRow}, SmallButton));
    scene.btnBossTabletTf = group.AddChild("btnBossTabletTf", BesidePlay(-TabletModeGap));
    scene.btnPvpTabletTf = group.AddChild("btnPvpTabletTf", BesidePlay(TabletModeGap));
    scene._recycleTf = group.AddChild(
        "_recycleTf", Roomy() ? ui::Inside(anchor::Bottom, {-MarginMiddle, SecondRow + SmallButton.y + 40}, SmallButton)
                              : ui::Inside(anchor::Bottom, {-300, SecondRow}, SmallButton));

    // In one row under the top bar, or in a column in each margin.
    Node& row = Roomy() ? parts::MenuColumns(group, MenuTop, MarginMiddle) : parts::MenuRow(group, MenuTop);
    scene.menuRow = row;
    Node* half = Roomy() ? row.Find("Left") : &row;
    const auto entry = [&half](const char* name, const char* icon) -> Button& {
        return parts::MenuEntry(*half, name, icon);
    };
    scene.btnShop = entry("btnShop", "shop");
    scene.btnCard = entry("btnCard", "cards");
    scene.btnHero = entry("btnHero", "hero");
    scene.btnCollection = entry("btnCollection", "collection");
    if (Roomy()) half = row.Find("Right");
    scene.btnDailyReward = entry("btnDailyReward", "daily");
    scene.btnSpinCard = entry("btnSpinCard", "spin");
    scene.btnStarterPack = entry("btnStarterPack", "starter_pack");
    scene.btnRemoveAds = entry("btnRemoveAds", "no_ads");
    scene.btnShopCanvas = scene.btnShop->node().Add<Canvas>();
    scene.shopNotice = ui::NoticeMark(scene.btnShop->node(), "shopNotice");
    scene.noticeCard = ui::NoticeMark(scene.btnCard->node(), "noticeCard");
    scene.noticeCollection = ui::NoticeMark(scene.btnCollection->node(), "noticeCollection");
    scene.noticeDailyReward = ui::NoticeMark(scene.btnDailyReward->node(), "noticeDailyReward");
    scene.noticeBossMode = ui::NoticeMark(scene.btnBoss->node(), "noticeBossMode");
}

/// Across the top beside the surrender button: the player's flag and name on the left, the opponent's on the right, and
/// between the flags the bar whose blue is the player's share.
void BuildDuelBar(GameScene& scene, Node& hud) {
    Anchoring place{.anchorMin = anchor::TopLeft, .anchorMax = anchor::TopRight, .pivot = anchor::Top};
    place.SetOffsets({SmallButton.x + 60, -24 - 190}, {-30, -24});
    Node& bar = hud.AddChild("PvpSilderManager", place);
    auto& balance = bar.Add<PvpSilderManager>();
    // Over the crowd, the names need a ground of their own.
    ui::Picture(bar, "Backdrop", "ui/kit/pill", Anchoring::Fill(Insets::All(-14))).color =
        Color::White.WithAlpha(0.85f);

    constexpr Vec2 FlagSize{108, 72};
    balance._playerFlag = ui::Icon(bar, "_playerFlag", "", ui::Inside(anchor::TopLeft, {0, 6}, FlagSize));
    balance._enemyFlag = ui::Icon(bar, "_enemyFlag", "", ui::Inside(anchor::TopRight, {0, 6}, FlagSize));
    Node& back =
        ui::Picture(bar, "Bar", "ui/kit/bar_back", Anchoring::Fill({FlagSize.x + 14, 4, FlagSize.x + 14, 110})).node();
    ui::Picture(back, "Enemy", "ui/kit/bar_fill_red", Anchoring::Fill(Insets::All(7)));
    balance._playerSilder = ui::Picture(back, "_playerSilder", "ui/kit/bar_fill_blue", Anchoring::Fill(Insets::All(7)));
    balance._playerSilder->fill = Image::Fill::FromLeft;
    balance.edgeMark =
        ui::Icon(balance._playerSilder->node(), "edgeMark", "ui/icons/versus", ui::Center({0, 0}, {96, 96})).node();

    // Each name has its half of the width under the bar, and keeps to its own end of it.
    const auto name = [&bar](std::string field, float end) -> Label& {
        const Anchoring half{.anchorMin = {std::min(end, 0.5f), 0},
                             .anchorMax = {std::max(end, 0.5f), 0},
                             .pivot = {end, 0},
                             .sizeDelta = {-10, 84}};
        Label& label = ui::Text(bar, std::move(field), "", 48, half);
        label.style.align = {end, 0.5f};
        label.style.richText = false;
        return label;
    };
    balance._playerName = name("_playerName", 0);
    balance._enemyName = name("_enemyName", 1);
    balance._enemyName->color = Color::Hex(0xffb3ab);
    balance._playerName->color = Color::Hex(0xb5d6ff);
    scene.pvpSilderManager = balance;
}

}  // namespace

void BuildGameScene(Node& root) {
    auto& scene = root.Add<GameScene>();
    scene.sceneName = SceneName::GameScene;
    scene.UICamera = parts::BuildCamera(root, "UICamera", Camera::Role::Other, {0, 0});
    scene.GameCamera = parts::BuildCamera(root, "GameCamera", Camera::Role::Main, BattleManager::MapPosition);
    BuildManager(root, *scene.GameCamera);
    scene.skills = root.AddChild("OpeningSkills").Add<OpeningSkills>();
    BuildBallWalls(root);

    scene.sceneOverlayCanvas = ui::ScreenCanvas(root, "sceneOverlayCanvas", -1);
    Canvas& canvas = ui::ScreenCanvas(root, "Interface");
    Canvas& counters = ui::ScreenCanvas(root, "Counters", 30);
    for (Canvas* layer : {scene.sceneOverlayCanvas.Get(), &canvas, &counters}) layer->SetCamera(scene.UICamera);
    BuildTopBar(counters.node());

    Node& hud = canvas.node();
    scene.levelBg = hud.AddChild("levelBg", ui::Inside(anchor::Top, {Roomy() ? TabletTitleX : -70, 36}, {440, 100}));
    scene.txtLevel = ui::Text(*scene.levelBg, "txtLevel", "", 84, Anchoring::Fill());
    BuildDots(scene, hud);

    Node& group = hud.AddChild("btnGroup", Anchoring::Fill());
    scene.btnGroup = group.Add<CanvasGroup>();
    BuildShop(scene, group);
    BuildButtons(scene, group);
    // Over every button but the purchases, which the first lessons ask for.
    scene.blockTut = ui::Blocker(group, "blockTut").node();
    scene.shop->node().SetAsLastSibling();
    TutItem::Tag(scene.btnShop->node(), TutUI::ClickBtnShop);
    scene.anim = hud.Add<Animator>();
    scene.anim->AddClip(Clip("HideUI", 0.3f).Fade(*scene.btnGroup, {{0, 1}, {0.3f, 0}}));

    parts::BuildGift(scene, hud,
                     Roomy() ? ui::Inside(anchor::Left, {24, TabletGiftHeight}, SmallButton)
                             : ui::Inside(anchor::Bottom, {GiftX, SecondRow}, SmallButton));
    scene.btnMayBay = BuildMayBay(hud, Roomy() ? ui::Inside(anchor::Right, {10, TabletGiftHeight}, TabletPlaneSize)
                                               : ui::Inside(anchor::Right, {10, PlaneHeight}, PlaneSize));
    BuildSeasonalEffects(ui::Seasonal(hud, Theme::Halloween), {"bats", "ghosts"});
    parts::BuildCheatButton(scene, hud);
    scene.btnSurrender =
        ui::IconButton(hud, "btnSurrender", "ui/icons/surrender", ui::Red, scene.btnSetting->node().anchoring());
    // In the place of Play, which a duel has no use for.
    scene._txtCountDown = ui::Text(hud, "_txtCountDown", "", 160, ui::Bottom(MainRow, {340, MainButton.y}));
    BuildDuelBar(scene, hud);
    for (Node* hidden : {&scene.btnMayBay->node(), &scene._txtCountDown->node(), scene.blockTut.Get()})
        hidden->SetActive(false);
    BuildOverlays(root);
    BuildTutorial(root);
}
