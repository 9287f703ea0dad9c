#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "core/Singleton.h"
#include "core/widgets/Payout.h"
#include "data/AdLocation.h"
#include "data/ItemValue.h"
#include "services/InAppManager.h"

/// The purchase broker: takes a price from the counters, as a video or through the store, and flies rewards to their
/// counters. Every action that it is given may be empty, and can outlive whoever passed it: it holds `Ref`s, never
/// `this`.
class BuyManager : public Singleton<BuyManager> {
public:
    using Action = Payout::Action;
    /// Shared with the caller, who shows and grants what the broker leaves in it. May be null.
    using Rewards = std::shared_ptr<std::vector<ItemValue>>;

    /// The rewards that the broker grants itself, unseen.
    static constexpr std::array NoShowClaimItems{ItemID::RemoveAds};
    static constexpr int maxFxCount = 30;

    /// `OnDone` runs at once for a price in counters, and later for a video or a store pack; never when the video is
    /// cut off by a scene change or another video, or when the store is not ready. `OnClaimDone` runs before it, when
    /// the price has been taken.
    /// A store pack brings `contents`, which the store grants with it before `OnDone`.
    void Buy(std::vector<ItemValueFloat> requirements, Rewards rewards, std::function<void(bool paid)> OnDone,
             AdLocation location, Action OnClaimDone = {}, PackContents contents = {});

    /// Flies the amount between two world positions, in real time. With `realClaim` it is credited, and saved, at once,
    /// and the counter on the screen counts it in as the icons land, however the flight ends; `credited` of it is in
    /// the counter already and held back from the screen by the caller, whose hold the flight takes over.
    static void ClaimFlyItem(ItemValue itemValue, Vec3 start, Vec3 end, AdLocation location = AdLocation::None,
                             Action OnComplete = {}, bool realClaim = true, int credited = 0);
    /// What one icon stands for, until there would be more than `maxFxCount`.
    static int MaxFxValue(ItemID item) { return item == ItemID::Gold ? 100 : 1000; }
    /// The icons alone. The last to land runs `OnLastComplete` and each of the others `OnEachComplete`; those that are
    /// cleaned away count as landed, unless their scene has gone too.
    static Routine OnShowFlyItem(ItemID item, Vec3 start, Vec3 end, int count, Action OnEachComplete,
                                 Action OnLastComplete);

protected:
    void OnDeactivate() override;

private:
    /// Travels with its payment, so that a later request cannot change what an earlier one costs.
    struct Request {
        std::vector<ItemValueFloat> requirements;
        Rewards rewards;
        std::function<void(bool)> OnDone;
        Action OnClaimDone;
        AdLocation location;
    };

    static void OnCheckDone(const Request& request, bool success, ItemID failItem);
    static void OnClaimRewards(const Request& request);
    static void OnFail(ItemID failItem);

    Routine SettleAfter(Routine flight, std::shared_ptr<Payout> credits);

    std::vector<std::shared_ptr<Payout>> unsettled_;
};
