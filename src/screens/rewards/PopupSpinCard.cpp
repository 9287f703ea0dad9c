/*
 * Deals the rows of odds to the cards in random order, draws the winner by weight after a video,
 * and then runs a light that ends on it. The result is fixed in FakeSpin before the light moves,
 * so IESpin only acts it out. The prize is put on the user's waiting list at the draw and moves to
 * the board when the light stops. While prize_ is set the spin's sound goes on, and SetIsSpin
 * locks the buttons from the draw until the reveal.
 */
#include "screens/rewards/PopupSpinCard.h"

#include "battle/scene/BattleScene.h"
#include "content/AudioAssistant.h"
#include "core/popup/PopupManager.h"
#include "core/popup/PopupNotice.h"
#include "core/util/CollectionUtil.h"
#include "core/util/Waits.h"
#include "data/DataPersistent.h"
#include "data/User.h"
#include "engine/anim/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "screens/rewards/PopupNewCharacter.h"
#include "services/AdsManager.h"

namespace {

/// The light rests this long on each card in the last lap, twice as long in the one before, and so on.
constexpr float StepSeconds = 0.03f;
constexpr float SecondsBeforeReveal = 0.5f;

void Punch(Node& card) {
    // A punch cut short would leave the card at whatever scale it had reached, so the scale is put
    // back to 1 before the next one starts.
    Tween::KillAll(card);
    card.SetLocalScale(1);
    Tween::PunchScale(card, Vec3(0.2f), 0.1f, 5, 1).Unscaled();
}

}  // namespace

// SpinCardItem looks these weights up by exact value to find a tier, so a new weight needs an
// entry in its table too. Without one, the card shows the first melee fighter.
const std::vector<ItemRate> PopupSpinCard::listSpinCard{
    {ItemID::SpinCardCell_1, 21}, {ItemID::SpinCardCell_2, 21}, {ItemID::SpinCardCell_3, 21},
    {ItemID::SpinCardCell_4, 10}, {ItemID::SpinCardCell_5, 10}, {ItemID::SpinCardCell_6, 10},
    {ItemID::SpinCardCell_7, 5},  {ItemID::SpinCardCell_8, 2},
};

void PopupSpinCard::OnShow() {
    Popup::OnShow();
    // A copy is shuffled, so the odds keep their order. There must be at least as many cards as
    // rows, and each card draws a new fighter every time the popup is shown.
    std::vector<ItemRate> rows = listSpinCard;
    CollectionUtil::Shuffle(rows);
    for (std::size_t i = 0; i < rows.size(); ++i) listCardCellView[i]->SetData(rows[i].itemID, rows[i].rate);
    btnSpin->onClick.SetListener(this, &PopupSpinCard::OnSpinAds);
    Highlight(nullptr);
}

// The video has been watched, so a spin that is cut short leaves its fighter on the waiting list.
void PopupSpinCard::OnDeactivate() {
    Popup::OnDeactivate();
    if (_isSpin) SetIsSpin(false);
    // This also ends the spin's sound, which plays for as long as a prize is set.
    prize_ = ItemID::None;
}

void PopupSpinCard::OnSpinAds() {
    if (isClosing) return;
    // Asked before the video, so that nobody watches one for a fighter that has no room on the
    // board.
    if (!BattleScene::Current()->GetAvailableSlot()) return PopupNotice::Show("Message", "Not enough space");
    AdsManager::Instance()->ShowVideoOrRetry(AdLocation::LuckySpinCard, [self = Ref(this)] {
        if (self && self->running()) self->FakeSpin();
    });
}

void PopupSpinCard::FakeSpin() {
    // The draw gives a row's id and the search finds the card that was dealt it. The result is
    // dereferenced unchecked, which relies on OnShow having dealt every row.
    const Ref<SpinCardItem> winner =
        *std::ranges::find(listCardCellView, RandomCardID(), [](Ref<SpinCardItem> card) { return card->spinCardID; });
    prize_ = winner->heroID;
    {
        // The unlocking and the entry on the waiting list are saved as one change, so neither is
        // kept without the other.
        const auto together = DataPersistent::SaveTogether();
        prizeIsNew_ = User::Instance().UnlockNewHero(prize_);
        User::Instance().AddThuaIDStarterPack(prize_);
    }
    SetIsSpin(true);
    AudioAssistant::PlaySoundWhile("LuckySpin", [self = Ref(this)] { return self && self->prize_ != ItemID::None; });
    StartRoutine(IESpin(winner));
}

ItemID PopupSpinCard::RandomCardID() {
    return CollectionUtil::GetRandomRate(listSpinCard)->itemID;
}

Routine PopupSpinCard::IESpin(Ref<SpinCardItem> winner) {
    for (int lapsLeft = Random::Game().Range(4, 6); lapsLeft > 0; --lapsLeft) {
        for (const Ref<SpinCardItem> card : listCardCellView) {
            Highlight(card.Get());
            Punch(card->node());
            // The light speeds up from lap to lap: with 4 laps left it rests 0.12 seconds on a
            // card, about a second for all eight, and in the last lap 0.03 seconds. Only that last
            // lap stops early, at the winner.
            co_yield WaitCache::GetRealTime(static_cast<float>(lapsLeft) * StepSeconds);
            if (lapsLeft == 1 && card == winner) break;
        }
    }

    // Emptying prize_ silences the spin. The prize is kept in locals from here on, because the
    // routine still needs it after the pause, and the grant comes before that pause so that
    // closing the popup meanwhile costs only the reveal.
    const ItemID won = std::exchange(prize_, ItemID::None);
    const bool isNew = prizeIsNew_;
    AudioAssistant::PlaySound(EnumUtil::Name(won));
    {
        // From the waiting list to the board, in one change.
        const auto together = DataPersistent::SaveTogether();
        User::Instance().RemoveThuaIDStarterPack(won);
        BattleScene::Grant(won);
    }
    co_yield WaitCache::GetRealTime(SecondsBeforeReveal);
    SetIsSpin(false);
    PopupNewCharacter::Reveal(won, isNew ? "New Character" : "Free Character", isNew);
}

void PopupSpinCard::Highlight(const SpinCardItem* lit) {
    // No card equals null, so passing null puts all the lights out.
    for (const Ref<SpinCardItem> card : listCardCellView) card->hightLightBG->SetActive(card.Get() == lit);
}

void PopupSpinCard::SetIsSpin(bool spinning) {
    _isSpin = spinning;
    // While a scene is being taken down, any of these may have gone.
    for (const Ref<Button> button : {btnClose, btnSpin}) {
        if (button) button->SetInteractable(!spinning);
    }
    if (const BattleScene* scene = BattleScene::Current(); scene && scene->btnGroup) {
        // These buttons belong to the battle and not to the popup, so each lock has to be undone
        // even when the spin is cut short; OnDeactivate sees to that.
        scene->btnGroup->interactable = !spinning;
    }
}
