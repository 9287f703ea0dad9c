/*
 * Drives a fighter's task controller with probe tasks that write letters into one shared string,
 * so the order of starts and finishes can be read as text. Task builds a probe under the
 * controller's node, Start replaces the regular queue and sets the fighter going, and further
 * tasks come in as triggers. Time passes in frames or seconds between the checks.
 */
#include "battle/fighter/Arena.h"
#include "core/util/Waits.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Writes its letter when it starts, and the capital when it is done. Each letter is a class of its own.
template <char Letter>
class Probe : public CharacterTask {
public:
    Probe(std::string& trace, TaskPriority rank, float seconds) : CharacterTask(rank), trace_(trace) {
        coolDown = seconds;
    }

    void Run() override { trace_ += Letter; }
    void Done() override { trace_ += static_cast<char>(std::toupper(Letter)); }

private:
    std::string& trace_;
};

class SchedulerTest : public Arena {
protected:
    template <char Letter>
    CharacterTask& Task(TaskPriority priority, float seconds, bool loop = false) {
        auto& task = controller.node().AddChild("Probe").Add<Probe<Letter>>(trace, priority, seconds);
        task.loop = loop;
        return task;
    }
    void Start(std::vector<Ref<CharacterTask>> tasks) {
        controller.tasks = std::move(tasks);
        fighter->ChangeState(State::Start);
    }

    std::string trace;
    // Must stay above controller, whose initialiser reads it; members are initialised in the order
    // of their declaration.
    Ref<MainCharacter> fighter = Spawn(ItemID::Danh_Gan_1, Player);
    BaseCharacterController& controller = ControllerOf(fighter);
};

TEST_F(SchedulerTest, LoopingTasksTakeTurnsAndTheOthersRunOnce) {
    CharacterTask& never = Task<'n'>(TaskPriority::Move, 0, true);
    // A rate of zero keeps this task from being picked, so no n shows up in the trace.
    never.rate = 0;
    Start({Task<'o'>(TaskPriority::Wait, 0), Task<'a'>(TaskPriority::Attack, 0, true), never,
           Task<'m'>(TaskPriority::Move, 0, true)});
    Seconds(1);
    // Just the opening is compared, as the number of further rounds depends on how many frames fit
    // into a second.
    EXPECT_THAT(trace, testing::StartsWith("oOaAmMaAmMaA"));
}

TEST_F(SchedulerTest, OnlyAHigherTriggerInterrupts) {
    Start({Task<'a'>(TaskPriority::Attack, 1, true)});
    Frames(5);
    // Equal priority has to wait: the running one-second task writes its A before e starts.
    controller.AddTriggerTask(Task<'e'>(TaskPriority::Attack, 0));
    Seconds(0.5);
    EXPECT_EQ(trace, "a");
    Seconds(0.7);
    EXPECT_EQ(trace, "aAeEa");

    trace.clear();
    controller.AddTriggerTask(Task<'h'>(TaskPriority::Hit, 0));
    Frames(1);
    EXPECT_EQ(trace, "");
    Frames(1);
    // The interrupted task is still told that it is done, so A comes before h.
    EXPECT_EQ(trace, "Ah");
    Frames(10);
    EXPECT_EQ(trace, "AhHa");
}

TEST_F(SchedulerTest, KeepsTheHighestTriggersAndOneOfEachClass) {
    const auto add = [this](CharacterTask& task) -> Ref<CharacterTask> {
        controller.AddTriggerTask(task);
        return task;
    };
    add(Task<'s'>(TaskPriority::Stun, 0));
    const auto other = add(Task<'t'>(TaskPriority::Stun, 0));
    const auto newer = add(Task<'s'>(TaskPriority::Stun, 0));
    add(Task<'h'>(TaskPriority::Hit, 0));
    // The second s replaces the first of its class and goes behind t; the weaker Hit is dropped.
    EXPECT_THAT(controller.triggerTasks, ElementsAre(other, newer));
    const auto death = add(Task<'d'>(TaskPriority::Die, 0));
    EXPECT_THAT(controller.triggerTasks, ElementsAre(death));
}

TEST_F(SchedulerTest, WithNothingToRunItWaitsAndStillTakesTriggers) {
    Start({});
    Frames(5);
    // Once it has run, this one is in the regular queue, where it never passes.
    CharacterTask& trigger = Task<'t'>(TaskPriority::Hit, 0, true);
    // With a zero rate the queue cannot start it, so both runs in the trace come from the
    // triggers.
    trigger.rate = 0;
    for (int round = 0; round < 2; ++round) {
        controller.AddTriggerTask(trigger);
        Frames(20);
    }
    EXPECT_EQ(trace, "tTtT");
    // Two rounds leave one entry: a looping task is not queued twice.
    EXPECT_EQ(controller.tasks.size(), 1u);
    EXPECT_THAT(controller.triggerTasks, IsEmpty());
}

TEST_F(SchedulerTest, AFighterStartsOnceHoweverOftenItIsTold) {
    // Five seconds outlast the ten frames, so a further letter would mean that a repeated start
    // had restarted or advanced the queue.
    Start({Task<'a'>(TaskPriority::Attack, 5), Task<'b'>(TaskPriority::Attack, 5)});
    GameEvent::OnStartGame.Invoke();
    fighter->anim->ChangeState(State::Start);
    Frames(10);
    EXPECT_EQ(trace, "a");
}

}  // namespace
