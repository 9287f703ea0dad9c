/*
 * Waits one frame and then moves the fighter at once, by 1.1 to 1.5 units up or down when y is 1.
 */
#include "battle/tasks/CharacterTocBienTask.h"

#include "battle/fighter/CharacterAnim.h"
#include "engine/base/Random.h"

Routine CharacterTocBienTask::Doing() {
    co_yield NextFrame;
    Random& random = Random::Game();
    const float sign = random.Range(0, 100) <= 50 ? 1 : -1;
    const Vec2 jump{random.Range(-0.5f, 0.5f), sign * (y + random.Range(0.1f, 0.5f))};
    rootTf->SetPosition({Vec2(rootTf->position()) + jump, 0});
    anim->UpdateLayer();
}
