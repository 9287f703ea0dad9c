/*
 * Pays a reward and shows it. Grant credits the player before the screen opens, so what follows is
 * display only: SetData holds the credited gold back from the counter, OnShowDone sends it flying,
 * and OnDeactivate releases whatever has not flown. heldGold_ links the three and is emptied by
 * whichever comes first. Pay credits and shows in one step, for a reward without its own screen
 * and for the video's second payment.
 */
#include "screens/daily/PopupClaimItem.h"

#include "battle/scene/BattleScene.h"
#include "core/popup/PopupManager.h"
#include "core/widgets/HeldBack.h"
#include "data/CharacterDataManager.h"
#include "data/User.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "screens/shared/PayInParts.h"
#include "services/AdsManager.h"

namespace {

// Gold is split at one coin per 50, up to 10 coins: 120 gives 2, 30 gives 0, and from 500 on it
// stays at 10.
constexpr int GoldPerCoin = 50;
constexpr int MaxCoins = 10;

// Widened before the multiplication so that a large reward cannot overflow int; Pay then saturates
// the product back to int.
std::int64_t Total(ItemValue reward, int multiplier) {
    return std::int64_t{reward.value} * multiplier;
}

void PayFighters(ItemID id, std::int64_t count) {
    for (std::int64_t i = 0; i < count; ++i) BattleScene::Grant(id, BattleScene::Place::Front);
    User::Instance().UnlockNewHero(id);
}

Instalments InstalmentsOf(int total) {
    return {{ItemID::Gold, total}, std::min(total / GoldPerCoin, MaxCoins), GoldPerCoin};
}

}  // namespace

void PopupClaimItem::Grant(ItemValue reward) {
    PopupManager* popups = PopupManager::Instance();
    // The screen shows one reward at a time, so a second one arriving while it is up is paid
    // without touching the first.
    if (!popups || popups->IsPopupActive(PopupID::PopupClaimItem)) return Pay(reward, 1, CounterPosition());
    if (reward.item == ItemID::Gold) {
        // Credited directly rather than through Pay, because the screen itself flies this gold
        // once it is open.
        User::Instance().Add(ItemID::Gold, reward.value);
    } else {
        PayFighters(reward.item, reward.value);
    }
    popups->OpenPopup<PopupClaimItem>(PopupID::PopupClaimItem,
                                      [reward](PopupClaimItem& screen) { screen.SetData(reward); });
}

void PopupClaimItem::Pay(ItemValue reward, int multiplier, Vec3 from) {
    const int total = NumberUtils::Saturate(Total(reward, multiplier));
    if (reward.item != ItemID::Gold) return PayFighters(reward.item, total);
    PayInParts(InstalmentsOf(total), from);
}

void PopupClaimItem::SetData(ItemValue reward) {
    itemValue = reward;
    // Swaps the old hold for the new one, so holds never pile up: after 200, a reward of 300
    // releases 200 and holds 300. A fighter holds 0.
    HeldBack::Release(ItemID::Gold, std::exchange(heldGold_, reward.item == ItemID::Gold ? reward.value : 0));
    HeldBack::Hold(ItemID::Gold, heldGold_);
    cell->SetReward(reward);
    const CharacterData* fighter = CharacterDataManager::Instance().Get(reward.item);
    txtName->SetText(fighter ? fighter->characterName : "Gold");
    btnAds->SetInteractable(true);
    btnAds->onClick.SetListener(this, &PopupClaimItem::OnAds);
}

void PopupClaimItem::OnShowDone() {
    // Zeroing the field here leaves OnDeactivate nothing to release a second time.
    if (const int gold = std::exchange(heldGold_, 0)) PayInParts(InstalmentsOf(gold), from(), {}, gold);
}

void PopupClaimItem::OnDeactivate() {
    Popup::OnDeactivate();
    HeldBack::Release(ItemID::Gold, std::exchange(heldGold_, 0));
}

// The second payment is the player's even when the screen has gone meanwhile.
void PopupClaimItem::OnAds() {
    btnAds->SetInteractable(false);
    // The reward and the start position are copied into the callback and Pay is static, so paying
    // needs nothing from the screen.
    AdsManager::Instance()->ShowVideoReward(
        AdLocation::DailyReward, [reward = itemValue, from = from()] { Pay(reward, 1, from); },
        [self = Ref(this)] {
            if (self) self->btnAds->SetInteractable(true);
            AdsManager::ShowRetry();
        });
}

Vec3 PopupClaimItem::from() const {
    return cell->icon->node().position();
}
