/*
 * Works out a skill's damage, power and upgrade price from its table row and its level. Growth is
 * linear: a level adds a fixed amount and does not compound. Changes are saved through `User`,
 * except for the mark on `Skill_None`, which returns before any save.
 */
#include "data/UserSkill.h"

#include "core/util/NumberUtils.h"
#include "data/Records.h"
#include "data/User.h"

namespace {

constexpr float GrowthPerLevel = 0.05f;
constexpr float PriceGrowth = 0.2f;
constexpr int IceDamagePerLevel = 5;

int Grown(int base, int level) {
    const auto start = static_cast<float>(base);
    // Level 1 gives the base itself; a base of 100 at level 11 gives 100 + 100 * 0.05 * 10 = 150.
    // Fractions are cut off.
    return static_cast<int>(start + start * GrowthPerLevel * static_cast<float>(level - 1));
}

}  // namespace

void UserSkill::Repair() {
    currentLevel = std::clamp(currentLevel, 1, MaxSkillLevel);
    adsWatched = Records::SaneCount(adsWatched);
    // A price of 0 is what a record holds when its file lacks one.
    if (goldUpgrade <= 0) goldUpgrade = info().baseGold;
}

const SkillInfo& UserSkill::info() const {
    const SkillInfo* row = Records::Find(dictSkillsInfo, &SkillInfo::id, id);
    if (!row) Log::Fatal("a skill record needs a row in the skill table");
    return *row;
}

void UserSkill::SetUnlocked(bool value) {
    if (id == ItemID::Skill_None) {
        unlocked = true;
        return;
    }
    unlocked = value;
    User& user = User::Instance();
    if (user.UsingSkill() == id) {
        user.Save();
    } else {
        user.SetUsingSkill(id);
    }
}

void UserSkill::SetAdsWatched(int value) {
    User::Instance().Store(adsWatched, value);
}

void UserSkill::SetCurrentLevel(int value) {
    User::Instance().Store(currentLevel, std::clamp(value, 0, MaxSkillLevel));
}

void UserSkill::SetGoldUpgrade(std::int64_t value) {
    User::Instance().Store(goldUpgrade, NumberUtils::Saturate(value));
}

int UserSkill::GetSkillDmg() const {
    const int base = info().baseDamage;
    // Ice adds a flat 5 a level: a base of 20 at level 4 gives 35.
    return id == ItemID::ICE ? base + IceDamagePerLevel * (currentLevel - 1) : Grown(base, currentLevel);
}

int UserSkill::GetSkillPower() const {
    return Grown(info().basePower, currentLevel);
}

int UserSkill::GetUpgradePower() const {
    return static_cast<int>(static_cast<float>(info().basePower) * GrowthPerLevel);
}

int UserSkill::GetGoldInc() const {
    // A fifth of the base price whatever the level, so a base of 500 gives 100 each time.
    return static_cast<int>(static_cast<float>(info().baseGold) * PriceGrowth);
}
