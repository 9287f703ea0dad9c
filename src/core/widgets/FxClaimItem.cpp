/*
 * Flies a reward's icons to their target in a timed routine and reports each landing through a
 * shared payout. The routine, the icons' listeners and the list of flights under way all hold that
 * payout, so whichever of them ends a flight can still settle it, and nothing is paid twice. Input
 * stays locked from the routine's start until its close callback has run.
 */
#include "core/widgets/FxClaimItem.h"

#include "content/Content.h"
#include "content/Utils.h"
#include "core/util/Waits.h"
#include "core/widgets/ItemIcon.h"
#include "core/widgets/Overlay.h"
#include "engine/anim/Tween.h"

namespace {

constexpr float SecondsBetweenIcons = 0.2f;
constexpr float FlightSeconds = 1;
constexpr float SecondsBeforeClose = 0.5f;

}  // namespace

void FxClaimItem::ItemMove(ItemID item, int count, Vec3 from, Vec3 to, float delay, Action eachComplete,
                           Action allComplete, Action onClose) {
    const auto payout = std::make_shared<Payout>(count, std::move(eachComplete), std::move(allComplete));
    // When this component is not running, everything is paid at once, with no icons, no lock and
    // no `onClose`.
    if (!running()) return payout->Settle();
    payouts_.push_back(payout);
    StartRoutine(Fly({item, from, to}, count, delay, payout, std::move(onClose)));
}

Routine FxClaimItem::Fly(Route route, int count, float delay, std::shared_ptr<Payout> payout, Action onClose) {
    LockUI();
    if (delay > 0) co_yield WaitCache::GetRealTime(delay);
    for (int icon = 0; icon < count; ++icon) {
        Launch(route, payout);
        // The pause also follows the last icon. Three icons leave at about 0, 0.2 and 0.4 seconds
        // after the delay, so the last lands near 1.4 and `onClose` runs near 1.9.
        co_yield WaitCache::GetRealTime(SecondsBetweenIcons);
    }
    while (!payout->partsPaid()) co_yield NextFrame;
    payout->Settle();
    std::erase(payouts_, payout);

    co_yield WaitCache::GetRealTime(SecondsBeforeClose);
    if (onClose) onClose();
    UnlockUI();
}

void FxClaimItem::Launch(const Route& route, const std::shared_ptr<Payout>& payout) {
    ::ItemMove* icon = Content::Emit<::ItemMove>(itemMovePrefab);
    icon->SetData(route.item);
    icon->node().SetParent(*rectTf);
    Utils::Reset(icon->node());
    icon->node().SetPosition(route.from);
    // Paid when the icon goes, whether it has landed or been cleaned away.
    icon->OnDespawnEvent.AddListener(this, [payout] { payout->PayPart(); });
    // Landing only kills the icon; the payment itself comes from the despawn listener above.
    Tween::Move(icon->node(), route.to, FlightSeconds).Unscaled().OnComplete([icon] { icon->Kill(); });
}

void FxClaimItem::OnDeactivate() {
    // The list is emptied before any callback runs, so a callback that starts another flight
    // cannot disturb this loop.
    for (const std::shared_ptr<Payout>& payout : std::exchange(payouts_, {})) payout->Settle();
}

void FxClaimItem::LockUI() {
    ++lockCount;
    lockUI->SetActive(true);
}

void FxClaimItem::UnlockUI() {
    if (--lockCount <= 0) lockUI->SetActive(false);
}

void FxClaimItem::OnSetupCamera(Ref<Camera> camera) {
    Overlay::Bind(*canvas, camera, Overlay::RewardFlights);
    lockUI->SetActive(false);
    lockCount = 0;
}
