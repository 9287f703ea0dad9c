#pragma once

#include "data/UpgradeData.h"

class CharacterData;

/// The player's progress with one fighter of the merge orders. The setters save the profile.
struct UserHero {
    static constexpr int StartLevel = 1;
    static constexpr int StartMaxLevel = 5;
    static constexpr int AllMaxLevel = 10;
    static constexpr int MaxLevelUpgrade = 5;  ///< The levels that an evolution opens.

    UserHero() = default;
    explicit UserHero(ItemID fighter)
        : id(fighter), unlocked(fighter == ItemID::Danh_Gan_1 || fighter == ItemID::Danh_Xa_1) {}

    /// After reading: brings the numbers into range.
    void Repair();

    bool Unlocked() const { return unlocked; }
    /// Also makes this the hero in use.
    void SetUnlocked(bool value);
    int Level() const { return level; }
    void SetLevel(int value);
    int CurMaxLevel() const { return curMaxLevel; }
    void SetCurMaxLevel(int value);
    int UpStarCount() const { return upStarCount; }
    void SetUpStarCount(int value);

    int Star() const;
    int SkinIdx() const;
    /// The step that comes next.
    ::UpgradeType UpgradeType() const;
    /// Whether the next level is affordable.
    bool CanUpLevel() const;
    /// False for as long as `ItemType::heros` is empty. Only highlights depend on it.
    bool CanEvolve() const;

    bool operator==(const UserHero&) const = default;

    ItemID id = ItemID::None;
    bool unlocked = false;
    int videoUnlock = 0;  ///< Only stored.
    int level = StartLevel;
    int curMaxLevel = StartMaxLevel;  ///< The highest level before the next evolution.
    int upStarCount = 0;              ///< Evolutions done.
    int enemyLevelUpCount = 1;        ///< Only stored.

private:
    const CharacterData& definition() const;
};
