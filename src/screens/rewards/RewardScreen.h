#pragma once

#include <optional>

#include "core/popup/Popup.h"
#include "data/ItemValue.h"

/// A screen that offers to multiply a reward which the player has earned already. If it goes before the player has
/// chosen, as when the game is quit, it credits the plain reward.
class RewardScreen : public Popup {
protected:
    void OnDeactivate() override;

    void Owe(ItemValue plainReward);
    bool owes() const { return owed_.has_value(); }
    /// True once for each reward, and the caller must then pay it.
    bool TakeDebt() { return std::exchange(owed_, std::nullopt).has_value(); }

private:
    void Settle();

    std::optional<ItemValue> owed_;
};
