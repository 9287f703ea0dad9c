/*
 * Lists the skills in a table fixed at compile time, with one row for each identifier.
 */
#pragma once

#include <array>
#include <string_view>

#include "data/ItemID.h"

struct SkillInfo {
    ItemID id;
    int adsToUnlock;
    int levelToUnlock;
    std::string_view description;
    int baseDamage;
    int basePower;
    int baseGold;  ///< The price of the first upgrade.
    ItemID heroIcon;
};

// Rows are filled by position, and several neighbouring fields are ints, so swapped numbers would
// still compile. `Skill_None` has a row too, with zeros and no description.
inline constexpr auto dictSkillsInfo = std::to_array<SkillInfo>({
    {ItemID::Skill_None, 0, 0, "", 0, 0, 0, ItemID::None},
    {ItemID::CAB, 1, 5, "Call CAB to attack enemies in a row", 25, 100, 1000, ItemID::Danh_Gan_1},
    {ItemID::ICE, 2, 10, "Freezes random enemies", 0, 500, 2000, ItemID::Danh_Gan_3},
    {ItemID::BALL, 2, 15, "Attacks all enemies for 5 seconds", 150, 1000, 3000, ItemID::Danh_Xa_3},
    {ItemID::GUN, 2, 25, "Shoot enemies in a column", 200, 2000, 4000, ItemID::Danh_Xa_8},
});
