#pragma once

#include <optional>
#include <string_view>

#include "core/widgets/ItemCell.h"
#include "data/ItemValue.h"

/// An item's icon beside its amount.
class ItemValueCell : public ItemCell {
public:
    using ItemCell::SetData;
    /// The text is the prefix, "x" without one, then the amount: short, as 2.5K, with `toKMB`.
    void SetData(ItemValue itemValue, std::optional<std::string_view> prefix = std::nullopt, bool skipIcon = false,
                 bool toKMB = true);
    /// Gold shows no prefix, a fighter "x".
    void SetReward(ItemValue itemValue);

    Ref<Label> txtValue;
    int value = 0;
};
