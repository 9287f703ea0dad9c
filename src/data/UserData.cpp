/*
 * Builds a new player's profile and makes a loaded one usable again. Repair matches the hero and
 * skill records to the game's tables first, because it then checks the chosen hero and skill
 * against those records. After that it mends the numbers and rebuilds the formation, the dead list
 * and the waiting list. Nothing here saves the profile.
 */
#include "data/UserData.h"

#include "data/CharacterDataManager.h"
#include "data/GridCreator.h"
#include "data/Records.h"

namespace {

/// The counters that the game calculates with, unlike gold, which is only added to and compared.
constexpr ItemID LevelCounters[] = {ItemID::PlayingLevel, ItemID::PlayingBonusLevel, ItemID::playingLevelChallenge,
                                    ItemID::PlayingLevelDefendMode};

bool IsFighter(ItemID id) {
    return CharacterDataManager::Instance().Get(id) != nullptr;
}

}  // namespace

void UserData::Init() {
    *this = {};
    heroIDs = CharacterDataManager::Instance().PlayerIDs();
    MatchRecordsToTables();
    doiHinh.Add(ItemID::Danh_Xa_1, {4, 0});
    doiHinh.Add(ItemID::Danh_Gan_1, {2, 0});
}

void UserData::Repair() {
    MatchRecordsToTables();
    if (!GetHero(usingHero)) usingHero = ItemType::defaultHero;
    if (!GetSkill(_usingSkill)) _usingSkill = ItemID::Skill_None;
    RepairNumbers();
    RepairFighters();
}

UserHero* UserData::GetHero(ItemID id) {
    return Records::Find(heroes, &UserHero::id, id);
}

UserSkill* UserData::GetSkill(ItemID id) {
    return Records::Find(skills, &UserSkill::id, id);
}

void UserData::MatchRecordsToTables() {
    Records::MatchToTable(heroes, &UserHero::id, CharacterDataManager::Instance().PlayerIDs(), std::identity());
    Records::MatchToTable(skills, &UserSkill::id, dictSkillsInfo, &SkillInfo::id);
}

void UserData::RepairNumbers() {
    for (UserHero& hero : heroes) hero.Repair();
    for (UserSkill& skill : skills) skill.Repair();
    for (const ItemID counter : LevelCounters) {
        // The test keeps a counter that was never written out of the map, since indexing alone
        // would insert it.
        if (items.contains(counter)) items[counter] = Records::SaneCount(items[counter]);
    }
    for (int* price : {&_goldBuyMeele, &_goldBuyRange}) {
        if (*price < 0) *price = BaseGold;
    }
    sessionCount = Records::SaneCount(sessionCount, -1);
    _spriteBossIndex = Records::SaneCount(_spriteBossIndex);
    nextSkill = Records::SaneCount(nextSkill, 1);
}

// No real fighter is lost: one without a cell of its own joins the waiting list.
void UserData::RepairFighters() {
    // The formation is emptied first and refilled one by one, so `Uses` sees just the cells
    // already handed out: of two fighters saved on the same cell, the first keeps it and the
    // second goes to the waiting list.
    const DoiHinh saved = std::exchange(doiHinh, {});
    for (std::size_t i = 0; i < saved.quanIDs.size(); ++i) {
        const ItemID id = saved.quanIDs[i];
        // The index test comes first because the two saved lists can differ in length.
        const bool hasCell = i < saved.quanSlots.size() && GridCreator::IsPlayerCell(saved.quanSlots[i]) &&
                             !doiHinh.Uses(saved.quanSlots[i]);
        if (hasCell && IsFighter(id)) {
            doiHinh.Add(id, saved.quanSlots[i]);
        } else {
            listSlotBuyStarterPack.push_back(id);
        }
    }
    // The old list is moved out, so the loop can append to `deadHeroID` while it reads.
    for (const auto& [id, cell] : std::exchange(deadHeroID, {})) {
        if (GridCreator::IsPlayerCell(cell) && IsFighter(id)) {
            deadHeroID.emplace_back(id, cell);
        } else {
            listSlotBuyStarterPack.push_back(id);
        }
    }
    // Comes last, as both loops above also push identifiers that are no fighters.
    std::erase_if(listSlotBuyStarterPack, std::not_fn(IsFighter));
}
