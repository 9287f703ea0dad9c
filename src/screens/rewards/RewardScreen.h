#pragma once

#include <optional>

#include "core/popup/Popup.h"
#include "core/widgets/Debt.h"
#include "data/ItemValue.h"

/// A screen that offers to multiply a reward which the player has earned already. The plain reward is credited, and
/// saved, as soon as it is owed, and the counter on the screen holds it back until the player has chosen; if the
/// screen goes first, as when the game is quit, the counter shows it at once.
class RewardScreen : public Popup {
public:
    /// Takes over a reward that the opener has credited already and holds back from the counters.
    void TakeOver(ItemValue credited) { debt_.TakeOver(credited); }

protected:
    void OnDeactivate() override;

    /// Credits it. Open a `SaveTogether` around this and whatever earned it, so that neither is saved alone.
    void Owe(ItemValue plainReward) { debt_.Credit(plainReward); }
    bool owes() const { return debt_.owes(); }
    /// Once for each reward: how much of it is in the counter already. The caller pays what it chooses through the
    /// `credited` of `PayInParts` or `ClaimFlyItem`, which take over the hold.
    std::optional<int> TakeDebt() {
        const std::optional<ItemValue> owed = debt_.HandOver();
        return owed ? std::optional(owed->value) : std::nullopt;
    }

private:
    Debt debt_;
};
