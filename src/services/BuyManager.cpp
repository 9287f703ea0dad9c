/*
 * Settles purchases and animates rewards. Buy picks a route by the price: a video, a store pack or
 * the player's own items. Each route ends in OnCheckDone, which takes the price and sorts the
 * rewards, or reports the failure, and then tells the caller. ClaimFlyItem credits the balance at
 * once but holds the shown amount back, and flying icons release it as they land. Payout objects
 * track what is still to be released, so that an interrupted flight leaves nothing hidden.
 */
#include "services/BuyManager.h"

#include "content/AudioAssistant.h"
#include "content/Content.h"
#include "content/Utils.h"
#include "core/popup/PopupNotice.h"
#include "core/widgets/HeldBack.h"
#include "core/widgets/ItemFX.h"
#include "core/widgets/ItemIcon.h"
#include "data/DataPersistent.h"
#include "data/User.h"
#include "engine/anim/Tween.h"
#include "engine/base/Random.h"
#include "services/AdsManager.h"
#include "services/AnalyticsManager.h"
#include "services/InAppManager.h"

namespace {

constexpr float ScatterSeconds = 0.3f;
constexpr float FlightSeconds = 0.5f;
// Drawn anew for each icon and phase, so the scatter lasts up to 0.5 + 0.3 = 0.8 seconds and the
// flight up to 0.5 + 0.5 = 1.
constexpr float LongestDelay = 0.5f;

/// In real time, after a random delay.
Tween MoveSoon(Node& icon, Vec3 to, float seconds) {
    return Tween::Move(icon, to, seconds).SetDelay(Random::Game().Range(0.f, LongestDelay)).Unscaled();
}

}  // namespace

void BuyManager::Buy(std::vector<ItemValueFloat> requirements, Rewards rewards, std::function<void(bool)> OnDone,
                     AdLocation location, Action OnClaimDone, PackContents contents) {
    const Request request{requirements, std::move(rewards), std::move(OnDone), std::move(OnClaimDone), location};
    if (std::ranges::count(requirements, ItemID::Ads, &ItemValueFloat::item) > 0) {
        return AdsManager::Instance()->ShowVideoReward(
            location, [request] { OnCheckDone(request, true, ItemID::Ads); },
            [request] { OnCheckDone(request, false, ItemID::Ads); });
    }
    if (std::ranges::any_of(requirements, ItemType::IsIapPack, &ItemValueFloat::item)) {
        // Read from the front, so a price with a pack must list the pack first.
        const ItemID pack = requirements.front().item;
        return InAppManager::Instance()->PurchaseProduct(
            pack, [request, pack](bool success) { OnCheckDone(request, success, pack); }, std::move(contents));
    }
    // Everything is checked before anything is taken, so a refused purchase costs nothing.
    for (const auto& [item, amount] : requirements) {
        if (double{amount} <= User::Instance()[item]) continue;
        Log::Info("Not enough {}", item);
        return OnCheckDone(request, false, item);
    }
    OnCheckDone(request, true, ItemID::None);
}

void BuyManager::OnCheckDone(const Request& request, bool success, ItemID failItem) {
    // The price, and whatever the caller grants for it, reach the disk as one change.
    const auto together = DataPersistent::SaveTogether();
    if (success) {
        OnClaimRewards(request);
    } else {
        OnFail(failItem);
    }
    if (request.OnDone) request.OnDone(success);
}

void BuyManager::OnClaimRewards(const Request& request) {
    User& user = User::Instance();
    for (const auto& [item, amount] : request.requirements) {
        user.Add(item, -static_cast<std::int64_t>(amount), request.location);
    }
    if (request.rewards) {
        // Walks over the old content while refilling the list, since adding to a list under
        // iteration would break the loop. From A, B, C with B in NoShowClaimItems, B is credited
        // here and the list keeps A, C for the caller to show.
        for (const ItemValue& reward : std::exchange(*request.rewards, {})) {
            if (std::ranges::count(NoShowClaimItems, reward.item) > 0) {
                user.Add(reward.item, reward.value, request.location);
            } else {
                request.rewards->push_back(reward);
            }
        }
    }
    if (request.OnClaimDone) request.OnClaimDone();
}

void BuyManager::OnFail(ItemID failItem) {
    if (failItem == ItemID::Ads) return;  // The screens that offer videos have a message of their own.
    std::string name(EnumUtil::Name(failItem));
    std::ranges::replace(name, '_', ' ');
    PopupNotice::Show("Notice", fmt::format("Insufficient  {} !", name));
}

void BuyManager::ClaimFlyItem(ItemValue itemValue, Vec3 start, Vec3 end, AdLocation location, Action OnComplete,
                              bool realClaim, int credited) {
    const ItemID item = itemValue.item;
    // Splits the value over the icons, with the remainder in the last. Take a MaxFxValue of 10 and
    // a maxFxCount of 8: 25 gives 2 icons worth 10 and 15; 105 would need 10, so it gives 8, seven
    // worth 13 and a last one worth 14; 7 gives a single icon worth 7.
    const int chunks = itemValue.value / MaxFxValue(item);
    const int count = std::clamp(chunks, 1, maxFxCount);
    const int fxValue = chunks > maxFxCount ? itemValue.value / maxFxCount : MaxFxValue(item);
    const int fxEndValue = itemValue.value - (count - 1) * fxValue;
    if (realClaim) {
        AnalyticsManager::Instance()->earn_virtual_currency(item, itemValue.value, location);
        // `credited` is the part that the balance already has: of 25 with 5 credited, 20 is added
        // here, while analytics is told of all 25.
        User::Instance().Add(item, std::int64_t{itemValue.value} - credited);
        HeldBack::Hold(item, std::int64_t{itemValue.value} - credited);
    }

    // The counter has it all now; the landings only let it show.
    const auto show = [=](int amount) { return realClaim ? [=] { HeldBack::Release(item, amount); } : Action(); };
    const auto credits = std::make_shared<Payout>(count - 1, show(fxValue), show(fxEndValue));
    const auto onLast = [credits, OnComplete = std::move(OnComplete)] {
        credits->Settle();
        if (OnComplete) OnComplete();
    };
    BuyManager* broker = Instance();
    // No flight can run without an active broker, so the amount shows at once.
    if (!broker || !broker->running()) return credits->Settle();
    Routine flight = OnShowFlyItem(
        item, start, end, count, [credits] { credits->PayPart(); }, onLast);
    broker->StartRoutine(broker->SettleAfter(std::move(flight), credits));
}

Routine BuyManager::SettleAfter(Routine flight, std::shared_ptr<Payout> credits) {
    unsettled_.push_back(credits);
    co_yield std::move(flight);
    // Covers a flight that ended without its last callback, as when the overlay goes away midway.
    // After a normal landing this is a repeated call.
    credits->Settle();
    std::erase(unsettled_, credits);
}

void BuyManager::OnDeactivate() {
    // A flight cut off by the deactivation does not reach the Settle in SettleAfter, so its amount
    // is released here.
    for (const std::shared_ptr<Payout>& credits : std::exchange(unsettled_, {})) credits->Settle();
}

Routine BuyManager::OnShowFlyItem(ItemID item, Vec3 start, Vec3 end, int count, Action OnEachComplete,
                                  Action OnLastComplete) {
    const auto landings = std::make_shared<Payout>(count - 1, std::move(OnEachComplete), std::move(OnLastComplete));
    const Ref<ItemFX> overlay = ItemFX::Instance();
    if (!overlay || !overlay->running()) co_return landings->Settle();

    std::vector<Ref<ItemIcon>> icons;
    std::vector<Tween> moves;  // Each ends when its icon is killed.
    for (int i = 0; i < count; ++i) {
        ItemIcon* icon = ContentPoolable::Emit<ItemIcon>(ItemID::ItemIcon);
        icon->SetData(item);
        icon->node().SetParent(overlay->node());
        Utils::Reset(icon->node());
        icon->node().SetPosition(start);
        const Vec3 offset{Random::Game().Range(-1.f, 1.f), Random::Game().Range(-1.f, 1.f), 0};
        icons.push_back(icon);
        moves.push_back(MoveSoon(icon->node(), start + offset, ScatterSeconds));
    }
    while (std::ranges::any_of(moves, &Tween::playing)) co_yield NextFrame;

    const auto land = [item, landings] {
        if (item == ItemID::Gold) AudioAssistant::PlaySound("Coin");
        // Landings are counted, not icons: with three icons the first two to arrive each pay a
        // part, and the third settles, whichever icon it is.
        landings->partsPaid() ? landings->Settle() : landings->PayPart();
    };
    for (const Ref<ItemIcon> icon : icons) {
        if (icon) moves.push_back(MoveSoon(icon->node(), end, FlightSeconds).SetEase(Ease::InExpo).OnComplete(land));
    }
    while (std::ranges::any_of(moves, &Tween::playing)) co_yield NextFrame;

    for (const Ref<ItemIcon> icon : icons) {
        if (icon) icon->Kill();
    }
    // Makes up for icons that were killed on the way and never landed. Without the overlay the
    // last callback is left out, and SettleAfter releases the amount.
    if (overlay) landings->Settle();
}
