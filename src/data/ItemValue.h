#pragma once

#include "data/ItemID.h"

/// An amount of an item: a requirement or a reward.
template <class Amount>
struct BasicItemValue {
    ItemID item = ItemID::None;
    Amount value = 0;

    BasicItemValue Clone() const { return *this; }
    bool operator==(const BasicItemValue&) const = default;
};

using ItemValue = BasicItemValue<int>;
using ItemValueFloat = BasicItemValue<float>;
