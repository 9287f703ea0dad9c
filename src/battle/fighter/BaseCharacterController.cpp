/*
 * Drives a fighter's tasks through a small step machine inside one routine. Draw takes a task from
 * the front of the queue, Begin starts it, MainState steps its body, and Finish calls Done and
 * puts a looping task back at the end. Triggers wait in a queue of their own and cut in when the
 * task in hand allows it, or when there is none. A finished task of Die priority ends the routine
 * and clears the triggers.
 */
#include "battle/fighter/BaseCharacterController.h"

#include <typeinfo>

#include "battle/fighter/MainCharacter.h"
#include "core/BaseScene.h"

namespace Tolvane {
namespace {

Ref<CharacterTask> TakeFirst(std::vector<Ref<CharacterTask>>& queue) {
    const Ref<CharacterTask> first = queue.front();
    queue.erase(queue.begin());
    return first;
}

constexpr std::size_t TriggerKinds = 6;

}  // namespace

void BaseCharacterController::Init() {
    tasks = taskList;
    if (BaseScene::CurrentMode == GameMode::DefendMode) {
        // The player's fighters hold their cells, and the enemy wanders down until it is near enough to approach.
        std::erase(tasks, moveTask);
        Enqueue(root->IsPlayer() ? idleTask : moveRandomTask);
        // moveTask was taken out above so that it can be queued again here, behind moveRandomTask.
        if (!root->IsPlayer()) Enqueue(moveTask);
    }
    for (const Ref<CharacterTask> task : tasks) task->Setup(*root);
    triggerTasks.clear();
    triggerTasks.reserve(TriggerKinds);  // Room now for one of each, so that a blow in the battle needs none.
}

void BaseCharacterController::Run() {
    // Two loops would share curState_ and curTask, so the old one has to stop first.
    StopAllRoutines();
    StartRoutine(IE_Run());
}

Routine BaseCharacterController::IE_Run() {
    curState_ = E_State::StartTask;
    curTask = nullptr;
    Routine doing;
    while (true) {
        E_State next = MainState(doing);
        // A Die task that finishes inside MainState sets curState_ to None, while next still says
        // StartTask; hence the test on the field.
        if (curState_ == E_State::None) co_return;
        if (Interrupted()) next = E_State::OutTrigger;
        const bool working = curState_ == E_State::DoingTask && next == E_State::DoingTask;
        // The loop sleeps for as long as the task's body asks and looks for triggers only when it
        // wakes. A change of step waits one frame.
        const Wait wait = working ? doing.current() : NextFrame;
        co_yield wait;
        curState_ = next;
    }
}

BaseCharacterController::E_State BaseCharacterController::MainState(Routine& doing) {
    switch (curState_) {
        case E_State::StartTask: return Begin(Draw(), doing);
        // The body is stepped by hand instead of running as a routine of its own, so a trigger can
        // drop it between two steps.
        case E_State::DoingTask: return curTask && doing.Step() ? E_State::DoingTask : E_State::DoneTask;
        case E_State::DoneTask: Finish(); return E_State::StartTask;
        case E_State::OutTrigger:
            Finish();
            return Begin(triggerTasks.empty() ? nullptr : TakeFirst(triggerTasks), doing);
        case E_State::None: break;
    }
    return E_State::None;
}

bool BaseCharacterController::Interrupted() const {
    return !triggerTasks.empty() && (!curTask || curTask->CanTrigger(*triggerTasks.front()));
}

// The count is fixed on entry, so a task that is put back is not tried twice. With A, B and C
// queued and only C passing, A and B go to the back, C is returned, and A, B remain.
Ref<CharacterTask> BaseCharacterController::Draw() {
    for (std::size_t left = tasks.size(); left > 0; --left) {
        const Ref<CharacterTask> task = TakeFirst(tasks);
        if (task && task->CheckRate()) return task;
        Enqueue(task);
    }
    return nullptr;
}

void BaseCharacterController::Enqueue(Ref<CharacterTask> task) {
    if (task && std::ranges::count(tasks, task) == 0) tasks.push_back(task);
}

BaseCharacterController::E_State BaseCharacterController::Begin(Ref<CharacterTask> task, Routine& doing) {
    // With nothing to run, the loop tries again on the next frame.
    if (!task) return E_State::StartTask;
    curTask = task;
    task->Run();
    OnStartTask(*task);
    doing = task->Doing();
    return E_State::DoingTask;
}

// Also closes a task that a trigger cuts short, so that task gets its Done and, if it loops, its
// place in the queue.
void BaseCharacterController::Finish() {
    CharacterTask* task = curTask.Get();
    if (!task) return;
    task->Done();
    if (task->loop) Enqueue(task);
    OnDoneTask(*task);
    curTask = nullptr;
}

void BaseCharacterController::OnDoneTask(CharacterTask& task) {
    if (task.priority != TaskPriority::Die) return;
    curState_ = E_State::None;
    triggerTasks.clear();
}

// A waiting task of the same class is replaced. After each call the queue holds a single priority,
// so its front speaks for all: if it holds priority 2, a new 3 drops the others, a new 1 is
// dropped itself, and another 2 joins at the back.
void BaseCharacterController::AddTriggerTask(CharacterTask& triggerTask) {
    triggerTask.Setup(*root);
    std::erase_if(triggerTasks,
                  [&triggerTask](Ref<CharacterTask> queued) { return typeid(*queued) == typeid(triggerTask); });
    triggerTasks.push_back(triggerTask);
    const TaskPriority highest = std::max(triggerTasks.front()->priority, triggerTask.priority);
    std::erase_if(triggerTasks, [highest](Ref<CharacterTask> queued) { return queued->priority != highest; });
}

void BaseCharacterController::EndWith(Ref<CharacterTask> task) {
    if (!task) return;
    AddTriggerTask(*task);
    // Run leaves triggerTasks alone, so the task queued just before is still there when the loop
    // starts.
    if (curState_ == E_State::None) Run();
}

void BaseCharacterController::OnDie() {
    if (dieTask) dieTask->SetAttackDirection(root->attackDirection);
    EndWith(dieTask);
}

void BaseCharacterController::OnWin() {
    if (root->IsPlayer()) EndWith(endGameTask);
}

void BaseCharacterController::OnLose() {
    if (!root->IsPlayer()) EndWith(endGameTask);
}

}  // namespace Tolvane
