/*
 * Adds a reward to the user at once but holds it back from the counter, which then catches up part
 * by part as the icons land.
 */
#include "screens/shared/PayInParts.h"

#include "content/AudioAssistant.h"
#include "core/widgets/FxClaimItem.h"
#include "core/widgets/HeldBack.h"
#include "core/widgets/TopBar.h"
#include "data/User.h"
#include "engine/ui/Image.h"

namespace {

/// Lets one part of a reward show on its counter.
Payout::Action Show(ItemID item, int amount) {
    return [item, amount] {
        HeldBack::Release(item, amount);
        AudioAssistant::PlaySound("Coin");
    };
}

}  // namespace

void PayInParts(const Instalments& instalments, Vec3 from, Payout::Action onClose, int credited) {
    const ItemID item = instalments.reward.item;
    const int total = instalments.reward.value;
    // What equal parts leave over: 103 in 10 icons of 10 leaves 3, released by the last action.
    const int rest = total - instalments.icons * instalments.perIcon;
    User::Instance().Add(item, std::int64_t{total} - credited);
    // The credited part is on hold already, so holding the difference brings the hold to the
    // total, which is exactly what the parts release.
    HeldBack::Hold(item, std::int64_t{total} - credited);

    FxClaimItem* flights = FxClaimItem::Instance();
    if (!flights) return Payout(instalments.icons, Show(item, instalments.perIcon), Show(item, rest)).Settle();
    flights->ItemMove(item, instalments.icons, from, CounterPosition(), 0, Show(item, instalments.perIcon),
                      Show(item, rest), std::move(onClose));
}

Vec3 CounterPosition() {
    const TopBar* bar = TopBar::Instance();
    return bar ? bar->gold->icon->node().position() : Vec3(0);
}
