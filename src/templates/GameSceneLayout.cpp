#include "battle/scene/GameManager.h"
#include "battle/scene/GameScene.h"
#include "battle/scene/InputManager.h"
#include "battle/skills/OpeningSkills.h"
#include "core/util/Layers.h"
#include "data/SceneValues.h"
#include "engine/Resources.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/RowLayout.h"
#include "screens/tutorial/TutItem.h"
#include "templates/Templates.h"
#include "templates/UiKit.h"

namespace {

constexpr Vec2 MainButton{320, 190};
constexpr Vec2 SmallButton{120, 126};
constexpr float MainRow = ui::BannerHeight + 14;
constexpr float SecondRow = MainRow + MainButton.y + 8;
// Clear of the player's cells: the gift beside the enemy's, the plane in the row below the board.
constexpr float GiftHeight = 330;
constexpr Vec2 PlaneSize{230, 150};

Camera& BuildCamera(Node& parent, const char* name, Camera::Role role, Vec2 lookAt) {
    Node& node = parent.AddChild(name);
    node.SetPosition({lookAt, -10});
    return node.Add<Camera>(role);
}

void BuildManager(Node& root, Camera& camera) {
    Node& node = root.AddChild("GameManager");
    node.Add<InputManager>();
    auto& battle = node.Add<GameManager>();
    battle.mainCamera = camera;

    Node& trash = node.AddChild("Trash");
    trash.layer = MyLayer::Recycle;
    trash.Add<engine::CircleCollider2D>(engine::Collider2D::Kind::Trigger, 0.9f);
    battle.trashTransform = trash;
    battle._trashSke = trash.AddChild("Figure").Add<Skeleton>(Resources::GetSkeleton("props/trash"));
    battle._trashSke->SetAnimation("idle", true);

    Node& line = node.AddChild("MergeChain");
    battle.chain = line.Add<MergeChain>();
    battle.chain->mergeLine = line.Add<engine::LineRenderer>();
    battle.chain->mergeLine->sprite = &Resources::GetSprite("board/board/chain");
    battle.chain->mergeLine->sorting = {engine::SortingLayer::Foreground};
    battle.chain->mergeLine->width = 0.33f;
}

void BuildShop(GameScene& scene, Node& parent) {
    UnitShop& shop = *(scene.shop = parent.AddChild("UnitShop", Anchoring::Fill()).Add<UnitShop>());
    const auto counter = [&](const std::string& kind, float x, Ref<Button>& button, Ref<Image>& icon,
                             Ref<Image>& priceIcon, Ref<Label>& price, Ref<Label>& extra) {
        button = ui::BlankButton(shop.node(), "btnBuy" + kind, ui::Blue.sprite,
                                 ui::Inside(anchor::Bottom, {x, MainRow}, MainButton));
        Node& face = *button->visual;
        icon = ui::Icon(face, "icon" + kind, "", ui::Center({0, 40}, {150, 150}));
        price = ui::Stat(face, "txtGold" + kind, "ui/icons/gold", ui::Bottom(26, {250, 60}));
        priceIcon = price->node().parent()->Find("Icon")->Get<Image>();
        extra = ui::Text(face, "extra" + kind, "", 56, ui::Center({100, 40}, {100, 70}));
    };
    counter("Meele", -350, shop.btnBuyMeele, shop.iconMeele, shop.iconPiceMeele, shop.txtGoldMeele, shop.extraMeele);
    counter("Range", 350, shop.btnBuyRange, shop.iconRange, shop.iconPiceRange, shop.txtGoldRange, shop.extraRange);
    shop.btnBuyMeleeImg = shop.btnBuyMeele->node().AddChild("btnBuyMeleeImg");
    shop.btnBuyX4Melee = shop.btnBuyMeele->node().AddChild("btnBuyX4Melee");
    shop.btnX4Anim = shop.btnBuyMeele->node().Add<Animator>();
    shop.btnX4Anim->AddClip(Clip("btnX4", 1, true));
    shop.btnX4Anim->AddClip(Clip("btn4xStop", 0.1f));
    scene.btnMeleePos = parent.AddChild("btnMeleePos", shop.btnBuyMeele->node().anchoring());
    scene.btnRangePos = parent.AddChild("btnRangePos", shop.btnBuyRange->node().anchoring());

    InAppOffers& offers = *(scene.offers = parent.AddChild("InAppOffers", Anchoring::Fill()).Add<InAppOffers>());
    offers.btnInAppMelee = ui::BlankButton(offers.node(), "btnInAppMelee", ui::Gold.sprite,
                                           ui::Inside(anchor::Bottom, {-440, SecondRow}, SmallButton));
    offers.btnInAppRange = ui::BlankButton(offers.node(), "btnInAppRange", ui::Gold.sprite,
                                           ui::Inside(anchor::Bottom, {440, SecondRow}, SmallButton));
    offers.meleeTf = offers.btnInAppMelee->visual->AddChild("meleeTf", ui::Center({0, -40}));
    offers.rangeTf = offers.btnInAppRange->visual->AddChild("rangeTf", ui::Center({0, -40}));
    for (const Ref<Node> stand : {offers.meleeTf, offers.rangeTf}) stand->SetLocalScale(0.45f);
}

void BuildDots(GameScene& scene, Node& parent) {
    const int count = SceneValues::Instance().progressDots;
    Node& bar = ui::Picture(parent, "noteBG", "ui/kit/pill", ui::Top(150, {84.f * count, 68})).node();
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

void BuildGift(GameScene& scene, Node& parent) {
    FlyingGift& gift = *(scene.gift = parent.AddChild("FlyingGift", Anchoring::Fill()).Add<FlyingGift>());
    const Anchoring place = ui::Inside(anchor::Left, {24, GiftHeight}, SmallButton);
    BuildGiftCarriers(gift, place);
    gift.quaBox = ui::IconButton(gift.node(), "quaBox", "ui/icons/gift", ui::Green, place);
    gift.conQuaLeftText = ui::Text(gift.conQuaLeft->node(), "conQuaLeftText", "", 40, ui::Top(-40, {160, 48}));
    gift.conQuaRightText = ui::Text(gift.conQuaRight->node(), "conQuaRightText", "", 40, ui::Top(-40, {160, 48}));
}

void BuildButtons(GameScene& scene, Node& group) {
    scene.btnSetting = ui::IconButton(group, "btnSetting", "ui/icons/gear", ui::Blue,
                                      ui::Inside(anchor::TopLeft, {30, 24}, SmallButton));
    scene.btnPlay = ui::Button(group, "btnPlay", "FIGHT", ui::Gold, ui::Bottom(MainRow, {340, MainButton.y}));
    scene.btnStartTf = group.AddChild("btnStartTf", scene.btnPlay->node().anchoring());
    scene.btnBoss = ui::IconButton(group, "btnBoss", "ui/icons/challenge", ui::Red,
                                   ui::Inside(anchor::Bottom, {-80, SecondRow}, SmallButton));
    scene.btnPvp = ui::IconButton(group, "btnPvp", "ui/icons/duel", ui::Red,
                                  ui::Inside(anchor::Bottom, {80, SecondRow}, SmallButton));
    scene._recycleTf = group.AddChild("_recycleTf", ui::Inside(anchor::Bottom, {-300, SecondRow}, SmallButton));

    Node& row = group.AddChild("Menu", ui::Top(240, {1060, SmallButton.y}));
    row.Add<engine::RowLayout>().spacing = 10;
    const auto entry = [&](const char* name, const char* icon) -> Button& {
        return ui::IconButton(row, name, fmt::format("ui/icons/{}", icon), ui::Blue, ui::Center({0, 0}, SmallButton));
    };
    scene.btnShop = entry("btnShop", "shop");
    scene.btnCard = entry("btnCard", "cards");
    scene.btnHero = entry("btnHero", "hero");
    scene.btnCollection = entry("btnCollection", "collection");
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

}  // namespace

void BuildGameScene(Node& root) {
    auto& scene = root.Add<GameScene>();
    scene.sceneName = SceneName::GameScene;
    scene.UICamera = BuildCamera(root, "UICamera", Camera::Role::Other, {0, 0});
    scene.GameCamera = BuildCamera(root, "GameCamera", Camera::Role::Main, BattleManager::MapPosition);
    BuildManager(root, *scene.GameCamera);
    scene.skills = root.AddChild("OpeningSkills").Add<OpeningSkills>();
    BuildBallWalls(root);

    scene.sceneOverlayCanvas = ui::ScreenCanvas(root, "sceneOverlayCanvas", -1);
    Canvas& canvas = ui::ScreenCanvas(root, "Interface");
    Canvas& counters = ui::ScreenCanvas(root, "Counters", 30);
    for (Canvas* layer : {scene.sceneOverlayCanvas.Get(), &canvas, &counters}) layer->SetCamera(scene.UICamera);
    BuildTopBar(counters.node());

    Node& hud = canvas.node();
    scene.levelBg = hud.AddChild("levelBg", ui::Inside(anchor::Top, {-70, 36}, {440, 100}));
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

    BuildGift(scene, hud);
    // Across from the gift, beside the enemy rows, where it covers none of the player's cells.
    scene.btnMayBay = BuildMayBay(hud, ui::Inside(anchor::Right, {-10, GiftHeight}, PlaneSize));
    BuildSeasonalEffects(ui::Seasonal(hud, Theme::Halloween), {"bats", "ghosts"});
    scene.btnCheat = ui::IconButton(hud, "btnCheat", "ui/icons/cheat", ui::Blue, scene.btnSetting->node().anchoring());
    scene.btnSurrender =
        ui::IconButton(hud, "btnSurrender", "ui/icons/surrender", ui::Red, scene.btnSetting->node().anchoring());
    scene._txtCountDown = ui::Text(hud, "_txtCountDown", "", 160, ui::Center({0, 300}, {500, 200}));
    for (Node* hidden : {&scene.btnMayBay->node(), &scene._txtCountDown->node(), scene.blockTut.Get()})
        hidden->SetActive(false);
    BuildOverlays(root);
    BuildTutorial(root);
}
