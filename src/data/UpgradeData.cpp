/*
 * Builds a fighter's upgrade table, finds a row's requirement by type, and checks amounts against
 * the profile.
 */
#include "data/UpgradeData.h"

#include "data/Records.h"
#include "data/User.h"

std::vector<UpgradeData> UpgradeData::MakeTable(int evolutions) {
    constexpr float Gain = 0.1f;
    std::vector<UpgradeData> table;
    // Two evolutions make three rows, for 1, 2 and 3 times `MaxLevelUpgrade`. The last has no
    // `Evolve` entry, as nothing follows it.
    for (int stage = 0; stage <= evolutions; ++stage) {
        UpgradeData& row = table.emplace_back((stage + 1) * UserHero::MaxLevelUpgrade);
        row.requirements.push_back({UpgradeType::Level, {}, {{ItemID::HP, ModifyType::Percent, Gain}}});
        if (stage == evolutions) break;
        row.requirements.push_back(
            {UpgradeType::Evolve, {{ItemID::Ads, 1}}, {{ItemID::Damage, ModifyType::Percent, Gain}}});
    }
    return table;
}

const UpgradeRequireData* UpgradeData::GetUpLevelRequireData(UpgradeType type) const {
    return Records::Find(requirements, &UpgradeRequireData::type, type);
}

bool UpgradeRequire::IsEnough() const {
    const User& user = User::Instance();
    // A counter that the profile lacks reads as 0, which meets amounts of 0 and -1.
    return std::ranges::all_of(requirements, [&](const auto& need) { return user[need.first] >= need.second; });
}
