#pragma once

#include <string>
#include <vector>

#include "core/Prelude.h"
#include "data/ItemID.h"
#include "engine/formats/Rig.h"

/// The kinds of move. `XuatHien` is to appear, `BienMat` to vanish and `SongLai` to revive.
NAMED_ENUM(AnimID, Idle, Attack, Die, Run, Hit, Skill, Ultimate, XuatHien, BienMat, Walk, Victory, SongLai, UI,
           None = 1000)
/// Up and down.
NAMED_ENUM(AnimDirection, Len, Xuong)

/// The star tiers at which a move or an effect is used.
struct SkinFlags {
    /// `upStar` counts the evolutions. All tiers from the third on follow `skin2`, and a negative one uses everything.
    bool IsUsedAt(int upStar) const { return upStar < 0 || (upStar == 0 ? skin0 : upStar == 1 ? skin1 : skin2); }

    bool skin0 = true;
    bool skin1 = true;
    bool skin2 = true;
    bool skin3 = true;
    bool skin4 = true;
};

/// What is seen and heard at one moment of a move.
struct AnimEffect : SkinFlags {
    static AnimEffect Load(const Json& entry);

    bool alwayPlay = true;  ///< Also when the move is played without effects.
    bool followBone = false;
    std::string bone;
    float delayNormal = 0;            ///< Seconds at time scale 1.
    float delay = 0;                  ///< Seconds at the move's time scale.
    std::vector<ItemID> fxItems;      ///< Templates, of which one is spawned.
    std::vector<std::string> sounds;  ///< Names from the sound table, of which one is played.
};

/// One variant of a move.
class AnimData : public SkinFlags {
public:
    AnimData() = default;
    /// Takes its length and the time of its `hit` event from the animation.
    AnimData(AnimID kind, const engine::Rig::Animation& animation);

    /// The copy is at time scale 1, and takes this one's current timing as its base.
    AnimData Clone() const;

    float timeScale() const { return timeScale_; }
    /// Re-times the move and its effects.
    void SetTimeScale(float scale);

    bool ignoreHit = false;
    AnimID id = AnimID::None;
    AnimDirection direction = AnimDirection::Len;
    std::string name;  ///< As shown to the player.
    std::vector<const Sprite*> icon;
    const engine::Rig::Animation* anim = nullptr;
    float animEventNormal = 0;  ///< Seconds to the hit at time scale 1.
    float animEvent = 0;        ///< Seconds to the hit at the current time scale.
    float attackRange = 1;      ///< World units.
    float dmgPercent = 1;
    int dmg = 0;
    float duration = 0;  ///< Seconds at the current time scale.
    std::vector<AnimEffect> effects;

private:
    float timeScale_ = 1;
};

/// The variants of one kind of move.
struct AnimInfo {
    AnimInfo Clone() const;

    AnimID id = AnimID::None;
    std::vector<AnimData> animDatas;
};
