#pragma once

#include <memory>
#include <vector>

#include "content/Template.h"
#include "core/Singleton.h"
#include "core/widgets/Payout.h"

/// The overlay on which rewards fly to their counters, in real time, while it blocks all input.
class FxClaimItem : public Singleton<FxClaimItem> {
public:
    using Action = Payout::Action;

    /// Flies `count` icons of the item between two world positions, one after the other. `eachComplete` runs at every
    /// landing, `allComplete` after the last, and `onClose` half a second later.
    ///
    /// The first two are where the caller lets the reward show on its counter (`HeldBack`), and they run in full even
    /// when the flight is cut short: by a clean-up, or, without `onClose`, by a scene change or quitting. Any of the
    /// three may be empty.
    void ItemMove(ItemID item, int count, Vec3 from, Vec3 to, float delay, Action eachComplete, Action allComplete,
                  Action onClose);

    // Counted: input is blocked until every lock has been released.
    void LockUI();
    void UnlockUI();

    void OnSetupCamera(Ref<Camera> camera);

    Ref<Canvas> canvas;
    Ref<Node> lockUI;
    Ref<Node> rectTf;
    const Template* itemMovePrefab = nullptr;  ///< Without one, the registry's first `ItemMove`.

protected:
    void OnDeactivate() override;

private:
    struct Route {
        ItemID item;
        Vec3 from;
        Vec3 to;
    };

    Routine Fly(Route route, int count, float delay, std::shared_ptr<Payout> payout, Action onClose);
    void Launch(const Route& route, const std::shared_ptr<Payout>& payout);

    int lockCount = 0;
    std::vector<std::shared_ptr<Payout>> payouts_;  ///< Of the flights under way.
};
