#pragma once

#include "battle/fighter/BaseCharacterModule.h"
#include "battle/fighter/Direction.h"
#include "engine/anim/Skeleton.h"

/// Plays a fighter's moves with their effects, turns it, and keeps it in its place in the drawing order. The records
/// that it hands out are the fighter's own and last as long as that does. The fighter must have the move asked for.
class CharacterAnim : public BaseCharacterModule {
public:
    /// Re-times the record: read its `animEvent` and `duration` afterwards.
    AnimData& PlayAnim(AnimData& move, bool loop, float timeScale = 1, bool playEffect = true);
    /// A random variant; of `Idle` when the fighter lacks the move.
    AnimData& PlayAnim(AnimID id, bool loop, float timeScale = 1, bool playEffect = true);
    /// Goes from one idle variant to another, for ever.
    Routine PlayAnimIdle();
    void PlayEffect(AnimID id, bool playEffect, const AnimEffect& effect);
    void ClearTracks() { skeleton->ClearTracks(); }
    void SetTimeScale(float timeScale) { skeleton->timeScale = timeScale; }

    /// With all its variants set to that time scale. Null, and logged, for a move that the fighter lacks.
    AnimInfo* GetAnimInfo(AnimID id, float timeScale = 1);
    /// A random variant of that direction, or of any when it has none.
    AnimData& GetAnimData(AnimID id, AnimDirection dir = AnimDirection::Len, float timeScale = 1);

    /// `Left` or `Right`. Turning and `UpdateLayer` also work on a fighter that is not set up.
    Direction direction() const { return direction_; }
    void SetDirection(Direction facing);
    /// Towards a point of the world.
    void Face(Vec3 point) { SetDirection(node().position().x > point.x ? Direction::Left : Direction::Right); }
    /// After the fighter has moved: the lower it stands, the further in front it is drawn.
    void UpdateLayer();

    // In the world.
    Vec3 GetBonePos(std::string_view boneName) { return skeleton->BonePosition(boneName); }
    Vec3 GetBonePos(BoneID bone);

    void GetHit(MainCharacter*, int dmg, AnimDirection, ItemID, Vec3) override { Flinch(dmg); }
    void GetHitBySkill(int dmg, AnimDirection, ItemID, Vec3) override { Flinch(dmg); }

    Ref<Skeleton> skeleton;
    AnimID curAnimID = AnimID::None;
    Event<const std::string&> OnHandleEvent;  ///< The events of the animation that is playing, by name.

protected:
    void Init() override;
    void OnStart() override { ClearTracks(); }
    void OnAnimate() override;

private:
    void HandleEvent(const std::string& name) { OnHandleEvent.Invoke(name); }
    void OnUpStar();
    Routine RunEffect(AnimID id, const AnimEffect* effect);
    void SpawnOnBone(const AnimEffect& effect);
    /// A short blush and squash that leaves the move undisturbed.
    void Flinch(int dmg);

    Direction direction_ = Direction::Right;
    float flinch_ = 0;  ///< From 1 at the hit down to 0.
};
