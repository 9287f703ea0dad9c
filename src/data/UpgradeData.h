#pragma once

#include <map>
#include <vector>

#include "data/ItemValue.h"

NAMED_ENUM(UpgradeType, Level, Evolve, Unlock, None)
NAMED_ENUM(ModifyType, Percent, Add, Unlock)

/// What an upgrade improves, as the hero screens show it.
struct AttributeModify {
    ItemID attribute = ItemID::None;  ///< `HP` or `Damage`.
    ModifyType modifyType = ModifyType::Percent;
    float value = 0;

    AttributeModify Clone() const { return *this; }
};

struct UpgradeRequireData {
    UpgradeType type = UpgradeType::None;
    std::vector<ItemValue> requirements;  ///< On top of the ordinary price.
    std::vector<AttributeModify> attributeModifys;
};

/// A row of a fighter's upgrade table.
struct UpgradeData {
    /// The table of a fighter that evolves so many times.
    static std::vector<UpgradeData> MakeTable(int evolutions);

    const UpgradeRequireData* GetUpLevelRequireData(UpgradeType type) const;

    int level = 0;
    std::vector<UpgradeRequireData> requirements;
};

/// All that one unlock, level-up or evolution takes.
struct UpgradeRequire {
    int& operator[](ItemID id) { return requirements[id]; }
    int operator[](ItemID id) const { return requirements.at(id); }

    /// Whether the profile's counters reach every amount.
    bool IsEnough() const;

    ItemID heroID = ItemID::None;
    int level = 0;
    int videoUnlock = 0;
    std::map<ItemID, int> requirements{
        {ItemID::Gold, 0}, {ItemID::Evolve, 0}, {ItemID::PlayingLevel, -1}, {ItemID::Ads, 0}};
};
