/*
 * Builds a fighter's record from its catalogue entry and, on first demand, joins it with the rig's
 * animations into a cached figure. The constructor checks the stats and effects but reads no rig,
 * so a faulty rig or an unknown effect bone shows up only at the first call that needs the figure.
 * Move lookups go through that figure, while the upgrade queries need just the numeric fields and
 * the upgrade table.
 */
#include "data/CharacterData.h"

#include "core/util/NumberUtils.h"
#include "data/Records.h"
#include "engine/Resources.h"
#include "engine/anim/SkeletonAsset.h"

namespace {

// Kinds whose absence from a rig is logged even when the catalogue gives them no effects.
constexpr AnimID EssentialMoves[] = {AnimID::Idle, AnimID::Attack, AnimID::Run,
                                     AnimID::Hit,  AnimID::Die,    AnimID::Victory};

int ReadPositive(const Json& field) {
    const int value = field.As<int>();
    if (value <= 0) field.Fail("must be above 0");
    return value;
}

// An entry without `effects` gives an empty map. A name that is no kind of move fails the load, so
// a misspelling cannot silently drop its effects.
std::map<AnimID, std::vector<AnimEffect>> ReadEffects(const Json& entry) {
    std::map<AnimID, std::vector<AnimEffect>> effects;
    if (const std::optional<Json> moves = entry.Find("effects")) {
        for (const auto& [name, list] : moves->Members()) {
            const std::optional<AnimID> move = EnumUtil::Parse<AnimID>(name);
            if (!move) list.Fail("is not a kind of move");
            effects[*move] = Records::ReadList(*moves, name, AnimEffect::Load);
        }
    }
    return effects;
}

}  // namespace

// Members are initialised in the order in which the header declares them, not in the order written
// here. `soLanEvovle` must therefore stay declared before `upgradeDatas`, whose table is made from
// it.
CharacterData::CharacterData(const Json& entry, int placeInOrder)
    : id(EnumUtil::Read<ItemID>(entry["id"])),
      bulletID(Records::ReadName<ItemID>(entry, "bulletID")),
      ultimateBullet(Records::ReadName<ItemID>(entry, "ultimateBullet")),
      bulletDestroy(Records::ReadName<ItemID>(entry, "bulletDestroy")),
      tu_skill_fx(Records::ReadName<ItemID>(entry, "tu_skill_fx")),
      characterName(entry.Get<std::string>("characterName", "")),
      star(entry.Get("star", 0)),
      mergeOrder(placeInOrder),
      moveSpeed(entry.Get("moveSpeed", 3.f)),
      description(entry.Get<std::string>("description", "")),
      baseHP(ReadPositive(entry["baseHP"])),
      rateUpgradeHP(entry.Get("rateUpgradeHP", 0)),
      baseAtk(ReadPositive(entry["baseAtk"])),
      rateUpgradeAtk(entry.Get("rateUpgradeAtk", 0.f)),
      enemyLvUpPerLevel(entry.Get("enemyLvUpPerLevel", 3)),
      soLanEvovle(entry.Get("soLanEvovle", 1)),
      level_unlock_require(entry.Get("level_unlock_require", 0)),
      videoUnlock(entry.Get("videoUnlock", 0)),
      baseGoldLevelUp(entry.Get("baseGoldLevelUp", 1000)),
      addGoldLevelup(entry.Get("addGoldLevelup", 0)),
      upgradeDatas(UpgradeData::MakeTable(soLanEvovle)),
      attackRange_(entry["attackRange"].As<float>()),
      skillName_(entry.Get<std::string>("skillName", "")),
      effects_(ReadEffects(entry)) {
    // clang-format off
    entry.AllowOnly({"id", "bulletID", "ultimateBullet", "bulletDestroy", "tu_skill_fx", "characterName", "star",
                     "moveSpeed", "description", "baseHP", "rateUpgradeHP", "baseAtk", "rateUpgradeAtk",
                     "enemyLvUpPerLevel", "soLanEvovle", "level_unlock_require", "videoUnlock", "baseGoldLevelUp",
                     "addGoldLevelup", "attackRange", "skillName", "effects"});
    // clang-format on
    hp = maxHp = baseHP;
    // A fighter without a name of its own shows the name of its ID.
    if (characterName.empty()) characterName = EnumUtil::Name(id);
}

// Although const, this fills the mutable cache, so the first use pays for reading the rig. The
// figure is stored only once it is complete: if making a move throws, the cache stays empty and
// the next call starts again.
CharacterData::Figure& CharacterData::figure() const {
    if (figure_) return *figure_;

    const SkeletonAsset& skeleton = Resources::GetSkeleton(fmt::format("fighters/{}", id));
    Figure made{RigData(skeleton)};
    for (const AnimID kind : EnumUtil::GetEnumValues<AnimID>()) {
        if (const auto* animation = skeleton.rig.FindAnimation(EnumUtil::Name(kind))) {
            // Each animation that is found becomes a move with exactly one variant. A missing kind
            // is left out of the list, and is logged only if it is essential or has effects in the
            // catalogue.
            made.animInfos.push_back({kind, {MakeMove(kind, skeleton.rig, *animation)}});
        } else if (effects_.contains(kind) || std::ranges::count(EssentialMoves, kind) > 0) {
            Log::Error("Thieu anim {} o character {}", kind, id);  // "Missing animation ... in character ..."
        }
    }
    return figure_.emplace(std::move(made));
}

AnimData CharacterData::MakeMove(AnimID kind, const engine::Rig& rig, const engine::Rig::Animation& animation) const {
    // The duration and the hit time come from the animation here; the catalogue's values are then
    // laid over them.
    AnimData move(kind, animation);
    move.attackRange = attackRange_;
    move.dmg = baseAtk;
    if (kind == AnimID::Skill && !skillName_.empty()) {
        move.name = skillName_;
        move.icon = {&Resources::GetSprite(fmt::format("ui/moves/{}", id))};
    }
    if (effects_.contains(kind)) move.effects = effects_.at(kind);
    for (const AnimEffect& effect : move.effects) {
        // An effect that names no bone is accepted; one that names a bone must find it in this
        // rig.
        if (effect.bone.empty() || rig.FindBone(effect.bone)) continue;
        throw engine::AssetError(
            fmt::format("fighters.json: {}.effects.{}: there is no bone {}", id, kind, effect.bone));
    }
    return move;
}

// The pointer leads into the cached figure, so changes made through it alter this object's own
// moves, and adding to `animInfos` can invalidate it.
AnimInfo* CharacterData::FindMove(AnimID move) const {
    AnimInfo* info = Records::Find(figure().animInfos, &AnimInfo::id, move);
    if (!info) Log::Error("Miss anim {} of {}", move, id);
    return info;
}

int CharacterData::GetTotalDmgLevel() const {
    const AnimInfo* attack = GetAnimInfo(AnimID::Attack);
    // A fighter without an attack counts as 0 damage, and the lookup has already logged the miss.
    return attack && !attack->animDatas.empty() ? attack->animDatas.front().dmg : 0;
}

// The requirement is built in layers: the unlock conditions, then the gold, then whatever the
// upgrade table adds. Types other than `Unlock` and `Level` get only the table's part.
UpgradeRequire CharacterData::GetUpgradeRequire(int level, UpgradeType type) const {
    UpgradeRequire require{.heroID = id, .level = level};
    if (type == UpgradeType::Unlock) {
        require.videoUnlock = videoUnlock;
        require[ItemID::PlayingLevel] = level_unlock_require;
    }
    if (type == UpgradeType::Unlock || type == UpgradeType::Level) {
        // With a base of 1000 and 200 more per level, level 3 costs 1000 + 3 * 200 = 1600. The sum
        // is taken in 64 bits so that it cannot overflow before it is saturated.
        require[ItemID::Gold] = NumberUtils::Saturate(baseGoldLevelUp + std::int64_t{level} * addGoldLevelup);
    }
    if (const UpgradeRequireData* extra = GetUpgradeRequireData(level, type)) {
        // Table values add to what is already set instead of replacing it: a row with 500 gold
        // raises a cost of 1600 to 2100.
        for (const auto& [item, value] : extra->requirements) require[item] += value;
    }
    return require;
}

const UpgradeData* CharacterData::GetUpgradeData(int level) const {
    return Records::Find(upgradeDatas, &UpgradeData::level, level);
}

const UpgradeRequireData* CharacterData::GetUpgradeRequireData(int level, UpgradeType type) const {
    const UpgradeData* row = GetUpgradeData(level);
    // A level without a row in the table gives null, which callers take as no extra requirements.
    return row ? row->GetUpLevelRequireData(type) : nullptr;
}
