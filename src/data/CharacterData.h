#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/AnimData.h"
#include "data/CharacterSide.h"
#include "data/RigData.h"
#include "data/UpgradeData.h"

/// A kind of fighter as the catalogue defines it, or one fighter's own copy of that (see `CreateInstance`).
class CharacterData {
public:
    /// `entry` already holds its family's defaults.
    CharacterData(const Json& entry, int placeInOrder);

    /// A copy with the moves of that star tier, and the hit points and damage that it has on that side right now.
    CharacterData CreateInstance(CharacterSide side, int instanceStar) const;

    // The rig `fighters/ID` is read when one of these is first used, which throws `AssetError` if it is faulty.
    const RigData& rigData() const { return figure().rigData; }
    const RigData& uiRigData() const { return rigData(); }
    const BoneData* GetBoneData(BoneID bone) const { return rigData().GetBoneData(bone); }
    const std::vector<AnimInfo>& animInfos() const { return figure().animInfos; }
    std::vector<AnimInfo>& animInfos() { return figure().animInfos; }
    /// Logs an error and gives null for a move that the fighter lacks.
    const AnimInfo* GetAnimInfo(AnimID move) const { return FindMove(move); }
    AnimInfo* GetAnimInfo(AnimID move) { return FindMove(move); }
    /// The damage of the ordinary attack.
    int GetTotalDmgLevel() const;

    UpgradeRequire GetUpgradeRequire(int level, UpgradeType type) const;
    const UpgradeData* GetUpgradeData(int level) const;
    const UpgradeRequireData* GetUpgradeRequireData(int level, UpgradeType type) const;

    // What a map adds.
    int GetIncDmg(ItemID mapID) const;
    int GetIncHp(ItemID mapID) const;

    // The boss of a bonus level copies a ranged fighter, a tier higher for each fighter that the player is given.
    static int GetBossHp(int level);
    static int GetBossDmg(int level);
    /// The hardest hitter of a normal level.
    static ItemID GetBossID(int level);
    /// The hardest hitter of the challenge level being played.
    static ItemID GetMaxIDChallengeLevel();

    ItemID id;
    ItemID bulletID;
    ItemID ultimateBullet;
    ItemID bulletDestroy;  ///< The projectile's impact; `None` for the ordinary ones.
    ItemID tu_skill_fx;    ///< The charge (tu) that gathers before an attack.
    std::string characterName;
    int star;
    int mergeOrder;  ///< The place in its merge order, from 0; 0 for the fighters of no merge order.
    int hp;          ///< What an instance has left.
    int maxHp;
    float moveSpeed;  ///< World units a second.
    std::string description;
    int baseHP;
    int rateUpgradeHP;
    int baseAtk;
    float rateUpgradeAtk;
    int enemyLvUpPerLevel;
    int soLanEvovle;  ///< The number of evolutions.
    int level_unlock_require;
    int videoUnlock;
    int baseGoldLevelUp;
    int addGoldLevelup;
    std::vector<UpgradeData> upgradeDatas;

private:
    struct Figure {
        RigData rigData;
        std::vector<AnimInfo> animInfos;
    };

    Figure& figure() const;
    AnimData MakeMove(AnimID kind, const engine::Rig& rig, const engine::Rig::Animation& animation) const;
    AnimInfo* FindMove(AnimID move) const;

    // What the catalogue adds to the rig's animations.
    float attackRange_;
    std::string skillName_;
    std::map<AnimID, std::vector<AnimEffect>> effects_;

    mutable std::optional<Figure> figure_;
};
