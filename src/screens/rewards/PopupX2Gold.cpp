/*
 * Credits the refund as soon as SetData is called, then lets the player take it plain or doubled.
 * Both buttons lead to Pay, which settles the debt once and closes the popup when the gold has
 * landed.
 */
#include "screens/rewards/PopupX2Gold.h"

#include "core/util/NumberUtils.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "screens/shared/PayInParts.h"
#include "services/AdsManager.h"
#include "services/BuyManager.h"

void PopupX2Gold::SetData(int reward) {
    Owe({ItemID::Gold, reward});
    // Doubled in 64 bits, because 1,500,000,000 twice is more than an int holds.
    const int doubled = NumberUtils::Saturate(std::int64_t{reward} * 2);
    _txtReward->SetText("Collect " + NumberUtils::ToKMB(reward));
    _txtX2Reward->SetText(NumberUtils::ToKMB(doubled));
    _btnClaim->onClick.SetListener(this, [this, doubled] { OnClaim(doubled); });
    btnNoThanks->onClick.SetListener(this, [this, reward] { Pay(reward); });
}

void PopupX2Gold::OnClaim(int doubled) {
    if (!owes()) return;
    AdsManager::Instance()->ShowVideoReward(AdLocation::x2Gold, [self = Ref(this), doubled] {
        if (self) self->Pay(doubled);
    });
}

void PopupX2Gold::Pay(int gold) {
    // For a refund of 500, the doubled payment is 1000 with 500 of it credited already.
    const std::optional<int> credited = TakeDebt();
    if (!credited) return;
    BuyManager::ClaimFlyItem(
        {ItemID::Gold, gold}, _startPos->position(), CounterPosition(), AdLocation::None,
        [self = Ref(this)] {
            if (self) self->Close();
        },
        true, *credited);
}
