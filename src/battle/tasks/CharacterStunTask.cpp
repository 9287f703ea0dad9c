#include "battle/tasks/CharacterStunTask.h"

Routine CharacterStunTask::Doing() {
    co_yield HoldTask::Doing();
}
