#pragma once

#include "battle/fighter/BaseCharacterModule.h"
#include "battle/tasks/CharacterDieTask.h"

namespace Tolvane {

/// Runs a fighter's tasks one at a time: the regular ones in turn, and a trigger as soon as it outranks the task in
/// hand. Every change of step takes a frame.
class BaseCharacterController : public BaseCharacterModule {
public:
    enum class E_State { None, StartTask, DoingTask, DoneTask, OutTrigger };

    /// Starts over. The task in hand is dropped without its `Done`.
    void Run();
    /// Only the triggers of the highest priority are kept, one of each class.
    void AddTriggerTask(CharacterTask& triggerTask);

    E_State curState() const { return curState_; }

    std::vector<Ref<CharacterTask>> tasks;         ///< The regular tasks that await their turn, the next one first.
    std::vector<Ref<CharacterTask>> triggerTasks;  ///< The oldest first.
    std::vector<Ref<CharacterTask>> taskList;      ///< The regular tasks of the merge mode.
    Ref<CharacterDieTask> dieTask;
    Ref<CharacterTask> endGameTask;
    Ref<CharacterTask> stunTask;
    Ref<CharacterTask> moveTask;  ///< Also in `taskList`.
    Ref<CharacterTask> moveRandomTask;
    Ref<CharacterTask> continueTask;
    Ref<CharacterTask> pickUpTask;
    Ref<CharacterTask> idleTask;
    Ref<CharacterTask> curTask;

protected:
    void Init() override;
    void OnStart() override { Run(); }
    void OnDie() override;
    void OnWin() override;
    void OnLose() override;

    virtual void OnDoneTask(CharacterTask& task);
    virtual void OnStartTask(CharacterTask& /*task*/) {}

private:
    Routine IE_Run();
    /// Does one frame's work of the current step, and gives the step to go on with. `doing` is the task's body.
    E_State MainState(Routine& doing);
    bool Interrupted() const;

    /// The next regular task that passes its rate, trying each once.
    Ref<CharacterTask> Draw();
    void Enqueue(Ref<CharacterTask> task);
    E_State Begin(Ref<CharacterTask> task, Routine& doing);
    void Finish();
    /// A fighter's last task, which runs even if the fighter has never started.
    void EndWith(Ref<CharacterTask> task);

    E_State curState_ = E_State::None;
};

}  // namespace Tolvane

using Tolvane::BaseCharacterController;
