/*
 * Loads the fighter catalogue into one list per family and answers lookups by ID. A single table
 * ties each family's key in the file to its ID test and its list, and both loading and lookup rely
 * on it. An entry is therefore accepted only into the list that `Get` will later search for it.
 */
#include "data/CharacterDataManager.h"

#include "core/util/CollectionUtil.h"
#include "data/DesignerAsset.h"
#include "data/ItemType.h"
#include "data/Records.h"

namespace {

struct Family {
    std::string_view key;
    bool (*holds)(ItemID);
    // A pointer to member, so that the constant table can name a list without being tied to one
    // manager object.
    std::vector<CharacterData> CharacterDataManager::*list;
    bool merges = false;  ///< A merge order of the player's, whose place is each fighter's `mergeOrder`.
};

// The enemies come first because the melee and ranged bands include them.
constexpr Family Families[] = {
    {"enemyDanhGan", ItemType::IsEnemyGan, &CharacterDataManager::enemyDanhGan},
    {"enemyDanhXa", ItemType::IsEnemyXa, &CharacterDataManager::enemyDanhXa},
    {"meelesMergerOrder", ItemType::IsMeele, &CharacterDataManager::meelesMergerOrder, true},
    {"rangesMergerOrder", ItemType::IsRange, &CharacterDataManager::rangesMergerOrder, true},
    {"bossesData", ItemType::IsBoss, &CharacterDataManager::bossesData},
    {"alphabetMelee", ItemType::IsAlphabetMelee, &CharacterDataManager::alphabetMelee},
    {"alphabetRange", ItemType::IsAlphabetRange, &CharacterDataManager::alphabetRange},
    {"monsterMelee", ItemType::IsMonsterMelee, &CharacterDataManager::monsterMelee},
    {"monsterRange", ItemType::IsMontserRange, &CharacterDataManager::monsterRange},
};

// The first matching row wins, which makes the table's order significant. An ID that no family
// claims gives null, and the constructor rejects such an entry because null differs from the row
// being loaded.
const Family* FamilyOf(ItemID id) {
    for (const Family& family : Families) {
        if (family.holds(id)) return &family;
    }
    return nullptr;
}

void AppendIDs(std::vector<ItemID>& ids, const std::vector<CharacterData>& fighters) {
    for (const CharacterData& fighter : fighters) ids.push_back(fighter.id);
}

}  // namespace

CharacterDataManager& CharacterDataManager::Instance() {
    return DesignerAsset<CharacterDataManager>("fighters");
}

CharacterDataManager::CharacterDataManager(const Json& file) {
    for (const Family& family : Families) {
        const Json section = file[family.key];
        section.AllowOnly({"defaults", "fighters"});
        std::vector<CharacterData>& list = this->*family.list;
        for (const Json& entry : section["fighters"].Elements()) {
            // For a merging family, the list's size before the fighter is added is its place: 0
            // for the first, 1 for the second. The other families pass 0 throughout.
            CharacterData fighter(entry.Over(section["defaults"]), family.merges ? static_cast<int>(list.size()) : 0);
            if (FamilyOf(fighter.id) != &family) entry["id"].Fail("belongs in another list");
            // This has to come before the fighter is added, or it would find itself. The family
            // check above ensures that `Get` searches the list being filled.
            if (Get(fighter.id)) entry["id"].Fail("is listed twice");
            list.push_back(std::move(fighter));
        }
        // Once loading succeeds, each family has at least one fighter.
        if (list.empty()) section["fighters"].Fail("is empty");
    }
}

const CharacterData* CharacterDataManager::Get(ItemID id) const {
    const Family* family = FamilyOf(id);
    return family ? Records::Find(this->*family->list, &CharacterData::id, id) : nullptr;
}

std::optional<CharacterData> CharacterDataManager::GetHeroClone(ItemID id, int star, int /*heroLevel*/,
                                                                int /*heroMaxLevel*/) const {
    // Only the melee merge order is searched, so an ID from another family gives nothing.
    const CharacterData* hero = Records::Find(meelesMergerOrder, &CharacterData::id, id);
    return hero ? std::optional(hero->CreateInstance(CharacterSide::Player, star)) : std::nullopt;
}

ItemID CharacterDataManager::Strongest(const std::vector<ItemID>& ids) const {
    // Compares the catalogue's base attack, not an instance's damage. Each ID must be in the
    // catalogue, because the result of `Get` is dereferenced without a check.
    return CollectionUtil::GetMax(ids, [this](ItemID id) { return Get(id)->baseAtk; });
}

// Melee fighters come first, then ranged ones, each group in its merge order.
std::vector<ItemID> CharacterDataManager::PlayerIDs() const {
    std::vector<ItemID> ids;
    AppendIDs(ids, meelesMergerOrder);
    AppendIDs(ids, rangesMergerOrder);
    return ids;
}

std::vector<ItemID> CharacterDataManager::AllIDs() const {
    std::vector<ItemID> ids;
    // Follows the table's order, so the enemies come first.
    for (const Family& family : Families) AppendIDs(ids, this->*family.list);
    return ids;
}
