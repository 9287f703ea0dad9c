#pragma once

#include "battle/tasks/HoldTask.h"

/// Carried by the player in the defend mode, until a `ContinueTask` interrupts it.
class CharacterPickUpTask : public HoldTask {
public:
    CharacterPickUpTask() : HoldTask(TaskPriority::PickUp, 100) {}
};
