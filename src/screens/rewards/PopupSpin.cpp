/*
 * Runs an arrow round a wheel of multipliers and pays the battle's reward, either plain or times
 * the segment on which the arrow was stopped. SetData has to come before OnShow, which prices the
 * first segment from the reward. After that OnFrame moves the arrow, and SelectSegment keeps the
 * light, the text and mulReward in step with it. Both buttons end in Pay, where taking the debt
 * makes sure that one reward is paid once. The payment's end calls Close, and GoOn then picks what
 * follows the battle.
 */
#include "screens/rewards/PopupSpin.h"

#include "battle/scene/GameManager.h"
#include "battle/scene/GameScene.h"
#include "content/AudioAssistant.h"
#include "core/loader/Loader.h"
#include "core/popup/PopupManager.h"
#include "core/util/RigGraphicUtils.h"
#include "core/widgets/TopBar.h"
#include "data/CharacterDataManager.h"
#include "data/DataPersistent.h"
#include "data/GridCreator.h"
#include "data/ItemType.h"
#include "data/SpriteManager.h"
#include "data/User.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "screens/shared/PayInParts.h"
#include "services/AdsManager.h"
#include "services/AnalyticsManager.h"
#include "services/FLeaderBoardManager.h"

namespace {

constexpr float NoThanksDelay = 2;
/// Winning one's way to this level and declining the video shows one all the same.
constexpr int ForcedVideoLevel = 3;

/// The first of the formation's highest tier.
ItemID Champion() {
    // A tie keeps the earlier fighter, because only a strictly higher merge order replaces it:
    // orders 2, 4, 4 give the second. Ids without character data are passed over. An empty
    // formation, and any formation at playing level 1, gives Danh_Gan_1.
    const User& user = User::Instance();
    const CharacterData* best = nullptr;
    for (const ItemID id : user.doiHinh().quanIDs) {
        const CharacterData* fighter = CharacterDataManager::Instance().Get(id);
        if (fighter && (!best || fighter->mergeOrder > best->mergeOrder)) best = fighter;
    }
    return best && user[ItemID::PlayingLevel] != 1 ? best->id : ItemID::Danh_Gan_1;
}

// A bonus is due once for a level: GoOn marks the level complete before it opens the bonus popup,
// which makes this false from then on.
bool IsBonusDue(int level) {
    return AnalyticsManager::Instance()->remote().GetShowBonusLevel() &&
           GridCreator::Instance().GetLevelBonusData(level) && !GridCreator::GetLevelBossComplete(level);
}

}  // namespace

void PopupSpin::SetData(bool won, int amount) {
    isWin = won;
    reward = amount;
    // Has to be settled before currency() is asked below, since that chooses between cups and gold
    // by it.
    isPvp = BaseScene::CurrentMode == GameMode::NormalMode && GameManager::isPlayingPvP;

    txtEarn->SetText("Collect +" + NumberUtils::ToKMB(reward));
    titleWinBG->SetActive(isWin);
    winBackdrop->SetActive(isWin);
    titleLoseBG->SetActive(!isWin);
    _spinObj->SetActive(isPvp);
    goldHeaps->SetActive(isWin && !isPvp);
    _iconGoldAds->sprite = _iconGoldNoThanks->sprite = SpriteManager::Instance().GetSprite(currency());
    // The payment flies to the top bar's gold counter, so in a duel that counter has to stand for
    // cups.
    if (isPvp) TopBar::Instance()->gold->SetData(ItemID::pvpCup);
}

void PopupSpin::OnShow() {
    Popup::OnShow();
    if (GameScene* scene = GameScene::main()) scene->levelBg->SetActive(false);
    TopBar::Instance()->node().SetActive(true);

    // Set before the sound starts, because the sound lasts only while this holds. Selecting a
    // segment here gives mulReward a value for this reward before the first frame has moved the
    // arrow.
    isRotate = true;
    SelectSegment(SegmentUnderArrow());
    AudioAssistant::PlaySoundWhile("LuckySpin", [self = Ref(this)] { return self && self->isRotate; });

    btnClaim->onClick.SetListener(this, &PopupSpin::OnClaim);
    btnNoThanks->onClick.SetListener(this, &PopupSpin::OnNoThanks);
    btnNoThanks->node().SetActive(false);
    // The plain reward can be chosen only after this delay, while the claim button works from the
    // start.
    Tween::Delay(*this, NoThanksDelay).OnComplete([this] { btnNoThanks->node().SetActive(true); });

    const bool isBonus = GameManager::Instance() && GameManager::Instance()->isLevelBonus;
    fxCoinSpin->SetActive(isBonus);
    if (isWin) fireworks->Start(isBonus ? ItemType::listFxFireWorks : std::vector{ItemID::fx_hoa_giay});
    spawnedHeros.Show(Champion(), RigGraphicUtils::ThemeSkin(), isWin ? AnimID::Victory : AnimID::Idle, *heroTf);
}

void PopupSpin::OnFrame() {
    if (!isRotate) return;
    arrow->SetAngle(arrow->angle() - rotateSpeed);
    // The lights and the text are touched only when the arrow crosses into another segment, not in
    // every frame.
    if (const int segment = SegmentUnderArrow(); segment != spinIdx) SelectSegment(segment);
}

// The angle falls as the arrow turns clockwise, so 360 minus the angle is the way it has come from
// the top. With 8 segments, an angle of 315 gives 45 / 360 * 8 = segment 1. At angle 0 the product
// is 8 itself, and the remainder brings it back to segment 0.
int PopupSpin::SegmentUnderArrow() const {
    const int count = static_cast<int>(muls.size());
    return static_cast<int>((360 - arrow->angle()) / 360 * static_cast<float>(count)) % count;
}

void PopupSpin::SelectSegment(int segment) {
    // The old light goes out before the new one comes on, so selecting the same segment again
    // leaves it lit.
    lights[spinIdx]->SetActive(false);
    spinIdx = segment;
    lights[spinIdx]->SetActive(true);
    // Multiplied in 64 bits, since a reward of 1,000,000,000 times 3 would overflow an int before
    // Saturate could act on it.
    mulReward = NumberUtils::Saturate(std::int64_t{reward} * muls[spinIdx]);
    txtReward->SetText(NumberUtils::ToKMB(mulReward));
}

void PopupSpin::OnClaim() {
    if (!owes()) return;
    // Stopping the arrow freezes mulReward, which the callback reads only once the video has paid
    // out. The debt stays open until then, so the player can still take the plain reward instead.
    isRotate = false;
    AdsManager::Instance()->ShowVideoReward(isPvp ? AdLocation::SpinAdsWinPvP : AdLocation::Spin, [self = Ref(this)] {
        if (self) self->Pay(self->mulReward);
    });
}

void PopupSpin::OnNoThanks() {
    if (!owes()) return;
    Pay(reward);
    AdsManager& ads = *AdsManager::Instance();
    if (!isPvp && isWin && User::Instance()[ItemID::PlayingLevel] == ForcedVideoLevel) {
        // This video has an empty callback: the plain reward has been paid above, and watching
        // adds nothing to it.
        ads.ShowVideoReward(AdLocation::CheatRV_Win_Lv3, {});
    } else {
        ads.TryToShowInterstitial(isPvp ? "spin_no_thank_pvp" : "spin_no_thank");
    }
}

void PopupSpin::Pay(int amount) {
    // Whichever button gets here first takes the debt, and a later call finds none and leaves. The
    // amount credited goes on to PayInParts, which adds only the difference: 300 chosen with 100
    // credited adds 200.
    const std::optional<int> credited = TakeDebt();
    if (!credited) return;
    isRotate = false;
    const auto together = DataPersistent::SaveTogether();
    PayInParts(
        Instalments::Equal({currency(), amount}), iconGold->position(),
        [self = Ref(this)] {
            if (self) self->Close();
        },
        *credited);
    // Posted after PayInParts, which has added the cups to the user by the time it returns.
    if (isPvp) FLeaderBoardManager::PostUserCups();
}

void PopupSpin::Close() {
    // The payment's callback may find the popup closing already, and GoOn must not choose a scene
    // a second time.
    if (isClosing) return;
    Popup::Close();
    isRotate = false;
    fireworks->Stop();
    GoOn();
}

void PopupSpin::GoOn() const {
    User& user = User::Instance();
    const int level = user[ItemID::PlayingLevel];
    if (BaseScene::CurrentMode == GameMode::DefendMode) {
        // A lost defence is counted and leads back to the game scene, while a won one goes on in
        // the defend scene.
        if (!isWin) user.Add(ItemID::isPlayingDefendMode, 1);
        Loader::Instance()->LoadScene(isWin ? SceneName::DefendScene : SceneName::GameScene);
    } else if (IsBonusDue(level)) {
        GridCreator::SetLevelBossComplete(level);
        PopupManager::Instance()->OpenPopup(PopupID::PopupBonusLevel);
    } else {
        Loader::Instance()->LoadScene(SceneName::GameScene);
    }
}
