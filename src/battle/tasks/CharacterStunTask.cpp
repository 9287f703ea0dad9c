/*
 * Emits the ice effect, hangs it on the fighter with the stun's length, then yields HoldTask's
 * body for the slowdown.
 */
#include "battle/tasks/CharacterStunTask.h"

#include "battle/fighter/MainCharacter.h"
#include "battle/skills/Skill_ICE.h"
#include "content/Content.h"

Routine CharacterStunTask::Doing() {
    if (Skill_ICE* ice = ContentPoolable::Emit<Skill_ICE>(ItemID::ICE)) {
        ice->node().SetParent(*rootTf, Node::Keep::Local);
        ice->SetData(*root, stunDuration);
    }
    co_yield HoldTask::Doing();
}
