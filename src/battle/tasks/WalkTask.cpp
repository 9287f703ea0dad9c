/*
 * Provides the walking steps of the movement tasks. SetOut has to come first, because it draws the
 * height tolerance that HasArrived tests; StepTowards then moves the fighter once a frame.
 */
#include "battle/tasks/WalkTask.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "battle/fighter/CharacterAnim.h"
#include "battle/fighter/MainCharacter.h"
#include "data/ItemType.h"
#include "engine/base/Random.h"
#include "engine/scene/Time.h"

void WalkTask::Done() {
    CharacterTask::Done();
    if (anim->curAnimID == AnimID::Run && !GetTarget()) anim->PlayAnim(AnimID::Idle, true);
}

void WalkTask::SetOut(float timeScale) {
    anim->PlayAnim(anim->GetAnimData(AnimID::Run), true, timeScale);
    tolerance_ = Random::Game().Range(0.1f, 1.f);
}

void WalkTask::StepTowards(Vec3 destination) {
    const Vec3 from = rootTf->position();
    const float step = moveSpeed * Time::deltaTime();
    const float left = glm::distance(from, destination);
    // At speed 3 and 0.02 seconds a frame the step is 0.06. With 0.05 left the point itself is
    // taken, which prevents overshooting and a division by a zero distance.
    rootTf->SetPosition(left <= step ? destination : glm::mix(from, destination, step / left));
    anim->UpdateLayer();
}

bool WalkTask::HasArrived(Vec3 destination) const {
    const Vec3 gap = destination - rootTf->position();
    // A tolerance of 0.2 demands more than the radius does; one above 0.5 adds nothing to it.
    return glm::length(gap) <= ArrivalRadius && std::abs(gap.y) <= tolerance_;
}

bool WalkTask::HoldsItsCell() const {
    return root->IsPlayer() && !ItemType::IsMeele(root->id);
}
