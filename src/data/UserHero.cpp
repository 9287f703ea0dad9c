/*
 * Keeps one fighter's progress and derives from it the stars, the skin and the next upgrade step.
 * The setters change the record in place and save the whole profile through `User`. Unlocking and
 * levelling up then raise a game event.
 */
#include "data/UserHero.h"

#include "core/GameEvent.h"
#include "data/CharacterDataManager.h"
#include "data/ItemType.h"
#include "data/Records.h"
#include "data/User.h"

void UserHero::Repair() {
    level = std::clamp(level, StartLevel, AllMaxLevel);
    curMaxLevel = std::clamp(curMaxLevel, StartMaxLevel, AllMaxLevel);
    upStarCount = Records::SaneCount(upStarCount);
}

void UserHero::SetUnlocked(bool value) {
    unlocked = value;
    User& user = User::Instance();
    // `SetUsingHero` is skipped for the hero already in use, so the new flag needs a save of its
    // own.
    if (user.UsingHero() == id) {
        user.Save();
    } else {
        user.SetUsingHero(id);
    }
    GameEvent::OnUnlockHero.Invoke(id);
}

void UserHero::SetLevel(int value) {
    User::Instance().Store(level, value);
    GameEvent::OnUpLevelHero.Invoke(id);
}

void UserHero::SetCurMaxLevel(int value) {
    User::Instance().Store(curMaxLevel, value);
}

void UserHero::SetUpStarCount(int value) {
    User::Instance().Store(upStarCount, value);
}

int UserHero::Star() const {
    return definition().star + upStarCount;
}

int UserHero::SkinIdx() const {
    // Evolutions beyond the last skin keep it: with 3 skins, a count of 4 gives index 2.
    return std::min(upStarCount, static_cast<int>(definition().rigData().skins.size()) - 1);
}

::UpgradeType UserHero::UpgradeType() const {
    if (!unlocked) return ::UpgradeType::Unlock;
    if (level < curMaxLevel) return ::UpgradeType::Level;
    // Reached at the current cap: level 5 of 5 gives Evolve, while level 10 of 10 gives None.
    return level >= AllMaxLevel - 1 ? ::UpgradeType::None : ::UpgradeType::Evolve;
}

bool UserHero::CanUpLevel() const {
    return unlocked && definition().GetUpgradeRequire(level + 1, ::UpgradeType::Level).IsEnough();
}

bool UserHero::CanEvolve() const {
    return ItemType::IsHero(id);
}

const CharacterData& UserHero::definition() const {
    return *CharacterDataManager::Instance().Get(id);
}
