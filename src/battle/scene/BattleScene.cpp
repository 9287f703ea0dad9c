/*
 * Gives both battle scenes their shared behaviour: handing fighters to the player, wiring the
 * common buttons, and keeping notices, offers and the level label in step with the saved user
 * data. A granted fighter ends in PlaceOrWait, which either spawns it on the board and records it
 * in the formation or puts it on the waiting list. InitShared binds the buttons, draws the first
 * state by direct calls and then subscribes to GameEvent, so later changes redraw the same parts.
 * What differs between the scenes comes in through virtual methods such as lastLesson and
 * RefreshStarterPack.
 */
#include "battle/scene/BattleScene.h"

#include "battle/scene/BattleManager.h"
#include "content/AudioAssistant.h"
#include "core/GameEvent.h"
#include "core/MenuScene.h"
#include "core/popup/PopupManager.h"
#include "core/util/ThisPlatform.h"
#include "core/widgets/TopBar.h"
#include "data/ItemType.h"
#include "data/ShopManager.h"
#include "data/User.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "screens/packs/PopupStarterPack.h"
#include "screens/shop/PopupShop.h"
#include "services/AdsManager.h"
#include "services/AnalyticsManager.h"
#include "services/BuyManager.h"

namespace {

constexpr float CompactScale = 0.9f;
/// Of each of the two fighters in the starter pack.
constexpr int StarterPackCopies = 3;

/// The current board, if it takes new fighters.
Board* OpenBoard() {
    const BattleManager* battle = BattleManager::Instance();
    return battle && battle->IsBoardOpen() ? battle->board.Get() : nullptr;
}

// A null slot means that no place was found: the fighter joins the waiting list and the current
// scene, if there is one, refreshes its buttons. A non-null slot must belong to the board that
// OpenBoard() returns at this moment, because the board is asked for again without a null check.
// Board and saved formation receive the same position and have to change together, or the next
// load would show another line-up.
bool PlaceOrWait(ItemID id, const Slot* slot) {
    User& user = User::Instance();
    if (!slot) {
        user.AddThuaIDStarterPack(id);
        if (BattleScene* scene = BattleScene::Current()) scene->Refresh();
        return false;
    }
    OpenBoard()->SpawnContent(id, slot->position());
    user.AddContentDoiHinh(id, slot->position());
    return true;
}

}  // namespace

// Without an open board the place is irrelevant and the fighter waits. The slot getters return
// null on a full board, which PlaceOrWait also turns into waiting, so a full board needs no case
// of its own.
bool BattleScene::Grant(ItemID id, Place place) {
    const Board* board = OpenBoard();
    if (!board) return PlaceOrWait(id, nullptr);
    if (place == Place::Anywhere) return PlaceOrWait(id, board->GetAvailableSlot());
    // A ranged fighter goes behind under ByKind alone: with Place::Front it takes the melee slot
    // like any other.
    const bool behind = place == Place::ByKind && ItemType::IsRange(id);
    return PlaceOrWait(id, behind ? board->GetAvailableRangeSlot() : board->GetAvailableMeleeSlot());
}

// A null or occupied cell does not lose the fighter: it falls back to the overload above with
// Place::ByKind, which also copes with a closed board.
bool BattleScene::Grant(ItemID id, Slot* wanted) {
    const Board* board = OpenBoard();
    return board && wanted && board->IsFree(*wanted) ? PlaceOrWait(id, wanted) : Grant(id);
}

// This getter and the two below need a battle manager whose board is already built. Unlike Grant,
// they do not ask whether the board is still open.
Slot* BattleScene::GetAvailableSlot() const {
    return BattleManager::Instance()->board->GetAvailableSlot();
}

Slot* BattleScene::GetAvailableMeleeSlot() const {
    return BattleManager::Instance()->board->GetAvailableMeleeSlot();
}

Slot* BattleScene::GetAvailableRangeSlot() const {
    return BattleManager::Instance()->board->GetAvailableRangeSlot();
}

bool BattleScene::IsTutorialDone() const {
    return User::Instance().IsCompletedTutID(lastLesson());
}

void BattleScene::OnBegin() {
    BaseScene::OnBegin();
    if (MenuScene::IsTablet() || ThisPlatform::IsIphoneX()) {
        for (const Ref<Button> button : {shop->btnBuyMeele, btnPlay, shop->btnBuyRange}) {
            button->node().SetLocalScale(CompactScale);
        }
    }
    if (ThisPlatform::IsIphoneX()) {
        for (const Ref<Button> button : {offers->btnInAppMelee, offers->btnInAppRange}) {
            button->node().SetLocalScale(CompactScale);
        }
    }
}

void BattleScene::InitShared() {
    TopBar::Instance()->gold->SetData(ItemID::Gold);
    btnGroup->interactable = true;
    shop->Init();
    offers->GetInAppButtonAnim();
    gift->Init();

    btnSetting->onClick.SetListener(this, &BattleScene::OnSetting);
    btnShop->onClick.SetListener(this, &BattleScene::OnShop);
    btnRemoveAds->onClick.SetListener(this, &BattleScene::OnBuyAdsRemove);
    btnSpinCard->onClick.SetListener(this, &BattleScene::OnSpinCard);
    btnStarterPack->onClick.SetListener(this, &BattleScene::OnOpenStaterPack);
    btnCard->onClick.SetListener(this, [] {
        AudioAssistant::PlaySound("BtnClick");
        PopupManager::Instance()->OpenPopup(PopupID::PopupCard);
    });
    if (btnCheat) BindScreen(*btnCheat, PopupID::PopupCheat);

    // Hidden here until the scene's last lesson is done; the starter pack button follows its own
    // rule in RefreshStarterPack.
    btnShop->node().SetActive(IsTutorialDone());
    btnSpinCard->node().SetActive(IsTutorialDone());
    RefreshStarterPack();
    RefreshRemoveAds();
    OnNoticeCard();
    OnNoticeShop();
    Refresh();

    GameEvent::OnCardNotice.AddListener(this, &BattleScene::OnNoticeCard);
    GameEvent::OnShopNotice.AddListener(this, &BattleScene::OnNoticeShop);
    GameEvent::OnDoiHinhChanged.AddListener(this, &BattleScene::Refresh);
    GameEvent::OnItemChanged.AddListener(this, &BattleScene::OnItemChanged);
    GameEvent::OnBuyStarterPack.SetListener(this, &BattleScene::OnBuyStarterPack);
}

void BattleScene::BindScreen(Button& button, PopupID screen) {
    button.onClick.SetListener(this, [screen] { PopupManager::Instance()->OpenPopup(screen); });
}

// While the tutorial runs, the shop's visibility is left alone. Afterwards the shop disappears
// when no cell is free, so that no fighter is sold to a full board. One getter is enough for the
// test, since it is null just when the board is full.
void BattleScene::Refresh() {
    if (IsTutorialDone()) shop->SetShown(GetAvailableMeleeSlot() != nullptr);
    shop->Refresh();
}

void BattleScene::ShowLevel(int level) {
    // Levels are stored from zero, so a stored 0 reads "Level 1". The addition is done in 64 bits
    // so that it cannot overflow at the largest int.
    txtLevel->SetText(fmt::format("Level {}", std::int64_t{level} + 1));
}

void BattleScene::OnItemChanged(ItemID id, int val) {
    const BattleManager* battle = BattleManager::Instance();
    // A win raises PlayingLevel while the celebration has yet to run. Changes that arrive after
    // the end are therefore ignored here, and the label is moved on later through ShowLevel.
    // Without a battle manager the label simply follows the value.
    if (id == ItemID::PlayingLevel && !(battle && battle->HasEnded())) ShowLevel(val);
    if (id == ItemID::Gold || id == ItemID::pvpCup) Refresh();
}

void BattleScene::OnSetting() {
    AudioAssistant::PlaySound("BtnClick");
    PopupManager::Instance()->OpenPopup(PopupID::PopupSetting);
}

void BattleScene::OnShop() {
    const User& user = User::Instance();
    // The map tab opens for a player who has progressed in the challenges but has not finished the
    // PopupMap lesson: progress 1 with the lesson pending gives ShopMap, progress 0 gives
    // ShopGold.
    const bool mapToChoose = user[ItemID::playingLevelChallenge] > 0 && !user.IsCompletedTutID(TutID::PopupMap);
    const PopupShopTab tab = mapToChoose ? PopupShopTab::ShopMap : PopupShopTab::ShopGold;
    PopupManager::Instance()->OpenPopup<PopupShop>(PopupID::PopupShop, [tab](PopupShop& popup) { popup.SetData(tab); });
}

void BattleScene::OnSpinCard() {
    PopupManager::Instance()->OpenPopup(PopupID::PopupSpinCard);
}

// The callback writes the result through a reference to a local, so it has to run before OpenPopup
// returns. If it does not run, the result stays null, and callers must check it before attaching
// to onClose.
Popup* BattleScene::OnOpenStaterPack() {
    Popup* opened = nullptr;
    const InAppOffer offer = inAppOffer();
    PopupManager::Instance()->OpenPopup<PopupStarterPack>(PopupID::PopupStarterPack, [&](PopupStarterPack& pack) {
        pack.SetData(offer.meleeID, offer.rangeID, StarterPackCopies, StarterPackCopies);
        opened = &pack;
    });
    return opened;
}

void BattleScene::OnBuyStarterPack() {
    // The lesson is marked first because the scene's RefreshStarterPack may ask IsTutorialDone,
    // which reads this very step.
    User::Instance().SetCompletedTutID(lastLesson());
    RefreshStarterPack();
    btnRemoveAds->node().SetActive(ShowsRemoveAdsAfterPack());
}

void BattleScene::RefreshRemoveAds() {
    btnRemoveAds->node().SetActive(ShowsRemoveAds());
}

bool BattleScene::ShowsRemoveAds() const {
    return AdsManager::IsSpamAds();
}

// Interface and board are seen by different cameras, so the position goes from the interface's
// world to the screen and from there into the game camera's world. The result holds for the game
// camera's present place and size and must be computed again after either changes. A hidden target
// is skipped, so it has to be shown before this is called.
void BattleScene::CheckBtnRecycle() {
    Node& trash = *BattleManager::Instance()->trashTransform;
    if (!trash.activeSelf()) return;
    const Vec2 onScreen = UICamera->view().WorldToScreen(_recycleTf->position());
    trash.SetPosition(GameCamera->view().ScreenToWorld(onScreen));
}

void BattleScene::OnBuyAdsRemove() {
    AudioAssistant::PlaySound("BtnClick");
    // The store grants the removal with the pack.
    const auto onDone = [](bool paid) {
        if (!paid) return;
        // The scene is looked up when the answer arrives instead of being captured, so a purchase
        // that finishes after the scene was left does not reach a destroyed object.
        if (BattleScene* scene = Current()) scene->RefreshRemoveAds();
    };
    BuyManager::Instance()->Buy({{ItemID::pack_remove_ads, 0}}, nullptr, onDone, AdLocation::RemoveAds, {},
                                {PackItem{ItemID::RemoveAds, 1}});
}

void BattleScene::OnNoticeCard() {
    User& user = User::Instance();
    // Takes the first locked skill in table order, not the one with the lowest level, so the order
    // of the table decides which skill is announced.
    const auto next = std::ranges::find_if(dictSkillsInfo, [&user](const SkillInfo& row) {
        return row.id != ItemID::Skill_None && !user.GetSkill(row.id)->unlocked;
    });
    const bool offered = NoticesCards() && next != dictSkillsInfo.end();
    // The test on offered comes first because next may be the end of the table. With levelToUnlock
    // 5 the notice appears at PlayingLevel 4, which the label shows as level 5.
    noticeCard->SetActive(offered && user[ItemID::PlayingLevel] >= next->levelToUnlock - 1);
}

bool BattleScene::NoticesCards() const {
    return AnalyticsManager::Instance()->remote().GetShowSkill();
}

void BattleScene::OnNoticeShop() {
    const bool videosLeft = ShopManager::Instance()->AdsWatchToday() < ShopManager::MaxAdsPerDay;
    shopNotice->SetActive(User::Instance()[ItemID::PlayingLevel] > 1 && videosLeft);
}
