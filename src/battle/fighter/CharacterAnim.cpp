/*
 * Plays a fighter's moves on its skeleton, with their effects, sounds, facing, draw order and the
 * flinch of a hit. PlayAnim finds a move by id in the fighter's data, picks a variant at random,
 * and starts a routine for each effect due, which waits out its delay before it spawns or sounds
 * anything. The choice of a move's variant draws from Random::Game, while idle turns, effects and
 * sounds draw from Random::Cosmetic; new code should keep to that split.
 */
#include "battle/fighter/CharacterAnim.h"

#include "battle/fighter/FxItem.h"
#include "battle/fighter/MainCharacter.h"
#include "battle/scene/BattleManager.h"
#include "content/AudioAssistant.h"
#include "core/GameEvent.h"
#include "core/util/Layers.h"
#include "core/util/RigGraphicUtils.h"
#include "core/util/Waits.h"
#include "data/UserHero.h"
#include "engine/anim/BoneFollower.h"
#include "engine/base/Random.h"

namespace {

constexpr int BattleSkin = 1;
constexpr float FlinchSeconds = 0.2f;
// Added to the scale at full strength, which makes it 1.1 wide and 0.88 high.
constexpr Vec2 FlinchSquash{0.1f, -0.12f};
constexpr float FlinchBlush = 0.35f;  ///< How much of the green and blue goes.

// The list must not be empty: Range leaves out its upper bound, so three entries give indices 0 to
// 2, and none gives no valid index.
auto& PickOne(auto& list, Random& random) {
    return list[random.Range(0, static_cast<int>(list.size()))];
}

// Other modes give false here, even after their battle has ended.
bool MergeBattleIsOver() {
    const BattleManager* battle = BattleManager::Instance();
    return BaseScene::CurrentMode == GameMode::NormalMode && battle && battle->HasEnded();
}

}  // namespace

void CharacterAnim::Init() {
    GameEvent::OnUpStarHero.AddListener(this, &CharacterAnim::OnUpStar);
    skeleton->OnEvent.AddListener(this, &CharacterAnim::HandleEvent);
    RigGraphicUtils::SetSkin(*skeleton, BattleSkin);
    UpdateLayer();
    PlayAnim(AnimID::Idle, true);
}

void CharacterAnim::OnUpStar() {
    if (root->IsPlayer() && root->userHero) RigGraphicUtils::SetSkin(*skeleton, root->userHero->SkinIdx());
}

AnimData& CharacterAnim::PlayAnim(AnimData& move, bool loop, float timeScale, bool playEffect) {
    curAnimID = move.id;
    move.SetTimeScale(timeScale);
    SetTimeScale(timeScale);
    skeleton->SetAnimation(*move.anim, loop);
    // Effects are gone through even when playEffect is false, because those marked alwayPlay run
    // regardless.
    for (const AnimEffect& effect : move.effects) PlayEffect(move.id, playEffect, effect);
    return move;
}

AnimData& CharacterAnim::PlayAnim(AnimID id, bool loop, float timeScale, bool playEffect) {
    AnimInfo* info = GetAnimInfo(id, timeScale);
    // A move that the fighter lacks is replaced by Idle, so every fighter's data needs an Idle
    // entry.
    if (!info) info = GetAnimInfo(AnimID::Idle, timeScale);
    return PlayAnim(PickOne(info->animDatas, Random::Game()), loop, timeScale, playEffect);
}

// Variant 0 plays three to six times in a row, then variant 1 once, and so on in turn. A variant
// above 1 can come up only as the first pick, and a lone variant just repeats.
Routine CharacterAnim::PlayAnimIdle() {
    std::vector<AnimData>& variants = GetAnimInfo(AnimID::Idle)->animDatas;
    int index = Random::Cosmetic().Range(0, static_cast<int>(variants.size()));
    while (true) {
        for (int left = index == 1 ? 1 : Random::Cosmetic().Range(3, 7); left > 0; --left) {
            co_yield WaitCache::Get(PlayAnim(variants[index], false).duration);
        }
        index = index == 0 && variants.size() > 1 ? 1 : 0;
    }
}

AnimInfo* CharacterAnim::GetAnimInfo(AnimID id, float timeScale) {
    AnimInfo* info = data->GetAnimInfo(id);
    if (!info) return nullptr;
    // The scale is stored in the variants themselves and stays there until another call sets it.
    for (AnimData& variant : info->animDatas) variant.SetTimeScale(timeScale);
    return info;
}

// Prefers moves made for the given direction: if two of four variants match, the draw is between
// those two; if none does, it is among all four.
AnimData& CharacterAnim::GetAnimData(AnimID id, AnimDirection dir, float timeScale) {
    AnimInfo* info = GetAnimInfo(id, timeScale);
    if (!info) Log::Fatal("a fighter was asked for a move that it lacks");
    auto matching = info->animDatas | std::views::filter([dir](const AnimData& move) { return move.direction == dir; });
    const auto count = static_cast<int>(std::ranges::distance(matching));
    if (count == 0) return PickOne(info->animDatas, Random::Game());
    return *std::ranges::next(matching.begin(), Random::Game().Range(0, count));
}

void CharacterAnim::SetDirection(Direction facing) {
    direction_ = facing;
    skeleton->scale.x = facing == Direction::Right ? 1 : -1;
}

void CharacterAnim::UpdateLayer() {
    // Within one unit of height the draw list orders by y.
    const int order = static_cast<int>(100 - node().position().y) * 10;
    // The lower fighter gets the higher order: y = 2.5 gives 97.5, cut to 97, and so 970, while y
    // = 3.2 gives 960.
    MySortingLayer::SetSortingLayer(*skeleton, SortingLayerID::Character, order);
}

// A bone that the data does not know falls back to the position of the fighter's root.
Vec3 CharacterAnim::GetBonePos(BoneID bone) {
    const BoneData* known = data->GetBoneData(bone);
    return known ? GetBonePos(known->name) : rootTf->position();
}

void CharacterAnim::PlayEffect(AnimID id, bool playEffect, const AnimEffect& effect) {
    if (playEffect || effect.alwayPlay) StartRoutine(RunEffect(id, &effect));
}

// The effect is held by pointer across the wait, so the move's list of effects must stay unchanged
// while such a routine runs.
Routine CharacterAnim::RunEffect(AnimID id, const AnimEffect* effect) {
    if (effect->delay > 0) co_yield WaitCache::Get(effect->delay);
    if (!effect->fxItems.empty() && !effect->bone.empty()) SpawnOnBone(*effect);
    // These tests hold back only the sound; the effect's item has been spawned by now.
    if (id != AnimID::Die && !effect->sounds.empty() && !MergeBattleIsOver()) {
        AudioAssistant::PlaySound(PickOne(effect->sounds, Random::Cosmetic()));
    }
}

void CharacterAnim::SpawnOnBone(const AnimEffect& effect) {
    FxItem* item = FxItem::Spawn(PickOne(effect.fxItems, Random::Cosmetic()), GetBonePos(effect.bone));
    if (!item) return;
    if (effect.followBone) {
        item->node().SetParent(node());
        item->follower->Follow(*skeleton, effect.bone);
    }
    // Mirrors the item with the fighter: facing left gives an x scale of -1.
    item->node().SetLocalScale({skeleton->scale.x, 1, 1});
}

// A hit during a flinch starts it again at full strength instead of adding to it; damage of zero
// or less shows nothing.
void CharacterAnim::Flinch(int dmg) {
    if (dmg > 0) flinch_ = 1;
}

// Strength falls from 1 to 0 in 0.2 s. At 0.5 the scale is 1.05 by 0.94, with green and blue at
// 0.825. The frame that reaches 0 still writes scale and colour, which restores both to 1.
void CharacterAnim::OnAnimate() {
    if (flinch_ <= 0) return;
    flinch_ = std::max(0.f, flinch_ - Time::deltaTime() / FlinchSeconds);
    skeleton->node().SetLocalScale({1.f + FlinchSquash * flinch_, 1});
    skeleton->color.g = skeleton->color.b = 1 - FlinchBlush * flinch_;
}
