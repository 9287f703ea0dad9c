#pragma once

#include <cstdint>

#include "data/SkillTable.h"

/// The player's progress with one row of the skill table. The setters save the profile.
struct UserSkill {
    static constexpr int MaxSkillLevel = 100;

    UserSkill() = default;
    explicit UserSkill(ItemID skill) : id(skill), goldUpgrade(info().baseGold) {}

    /// After reading: fills in what older files lack and brings the numbers into range.
    void Repair();

    const SkillInfo& info() const;
    int AdsToUnlock() const { return info().adsToUnlock; }
    int LevelToUnlock() const { return info().levelToUnlock; }

    bool Unlocked() const { return unlocked; }
    /// Also makes this the skill in use. `Skill_None` is merely marked as unlocked, whatever the value.
    void SetUnlocked(bool value);
    int AdsWatched() const { return adsWatched; }
    void SetAdsWatched(int value);
    int CurrentLevel() const { return currentLevel; }
    void SetCurrentLevel(int value);
    int GoldUpgrade() const { return goldUpgrade; }
    /// Saturates.
    void SetGoldUpgrade(std::int64_t value);

    int GetSkillDmg() const;
    int GetSkillPower() const;
    /// The power that an upgrade adds.
    int GetUpgradePower() const;
    /// What an upgrade adds to the price of the next.
    int GetGoldInc() const;

    bool operator==(const UserSkill&) const = default;

    ItemID id = ItemID::None;
    bool unlocked = false;
    bool oneTimeUnlock = false;  ///< Only stored.
    int skillNext = 1;           ///< Only stored.
    int adsWatched = 0;          ///< Towards unlocking it.
    int currentLevel = 1;
    int goldUpgrade = 0;  ///< The price of the next upgrade.
};
