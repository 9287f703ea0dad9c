#include "screens/shared/PayInParts.h"

#include "content/AudioAssistant.h"
#include "core/widgets/FxClaimItem.h"
#include "core/widgets/TopBar.h"
#include "data/User.h"
#include "engine/ui/Image.h"

namespace {

void Credit(ItemID item, int amount) {
    User::Instance().Add(item, amount);
    AudioAssistant::PlaySound("Coin");
}

}  // namespace

void PayInParts(const Instalments& instalments, Vec3 from, Payout::Action onClose, Payout::Action onPaid) {
    const ItemID item = instalments.reward.item;
    const int rest = instalments.reward.value - instalments.icons * instalments.perIcon;
    auto payRest = [item, rest, onPaid = std::move(onPaid)] {
        Credit(item, rest);
        if (onPaid) onPaid();
    };
    FxClaimItem* flights = FxClaimItem::Instance();
    auto payPart = [item, part = instalments.perIcon] { Credit(item, part); };
    if (!flights) return Payout(instalments.icons, payPart, payRest).Settle();
    flights->ItemMove(item, instalments.icons, from, CounterPosition(), 0, payPart, payRest, std::move(onClose));
}

Vec3 CounterPosition() {
    const TopBar* bar = TopBar::Instance();
    return bar ? bar->gold->icon->node().position() : Vec3(0);
}
