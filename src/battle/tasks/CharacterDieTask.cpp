/*
 * Plays the fall, moves the body to the back drawing order, and removes the fighter once the
 * animation has run.
 */
#include "battle/tasks/CharacterDieTask.h"

#include "battle/fighter/CharacterAnim.h"
#include "battle/fighter/MainCharacter.h"
#include "content/AudioAssistant.h"
#include "core/util/Layers.h"
#include "core/util/Waits.h"

Routine CharacterDieTask::Doing() {
    const AnimData& fall = anim->PlayAnim(anim->GetAnimData(AnimID::Die), false);
    AudioAssistant::PlaySound("Death");
    MySortingLayer::SetSortingLayer(*anim->skeleton, SortingLayerID::Character, MySortingLayer::CharacterBackOrder);
    co_yield GameTimeWait(fall.duration);
}

void CharacterDieTask::Done() {
    CharacterTask::Done();
    // Comes last, since it removes the fighter that this task belongs to.
    root->Kill();
}
