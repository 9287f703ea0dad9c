#pragma once

#include <optional>
#include <utility>

#include "data/ItemValue.h"

/// A reward that is in the profile, and saved, while the counters on the screen hold it back until whoever shows it
/// being paid takes it over. Let it go or hand it on before its owner goes.
class Debt {
public:
    /// Credits the reward and holds it back. A debt held before is let go first.
    void Credit(ItemValue reward);
    /// Holds a reward that was credited, and held back, already.
    void TakeOver(ItemValue credited) {
        Release();
        owed_ = credited;
    }
    /// Hands the reward on with its hold; nothing once it has been handed on or let go.
    std::optional<ItemValue> HandOver() { return std::exchange(owed_, std::nullopt); }
    /// Lets the counters show it.
    void Release();

    bool owes() const { return owed_.has_value(); }

private:
    std::optional<ItemValue> owed_;
};
