/*
 * Checks when routines resume: by frames, by scaled or unscaled time, through nested routines and
 * after a stop. Stepper counts how often its routines pass a certain point, and the tests compare
 * that count after a known time. StartRoutine runs a routine up to its first yield at once, so the
 * counts include a step at time zero.
 */
#include "engine/scene/Time.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using Routines = EngineTest;

struct Stepper : Component {
    Routine Count(Wait wait) {
        while (true) {
            ++steps;
            co_yield wait;
        }
    }
    Routine Gate() {
        co_yield WaitWhile{[this] { return closed; }};
        ++steps;
    }
    Routine Nested() {
        co_yield Gate();
        co_yield Gate();
        co_yield Wait{2};
    }

    int steps = 0;
    bool closed = false;
};

TEST_F(Routines, WaitsFollowTheirOwnClock) {
    const struct {
        Wait wait;
        float timeScale;
        int stepsInOneSecond;
    } cases[] = {{NextFrame, 0, 61}, {{0.5f}, 1, 3}, {{0.5f}, 2, 5}, {{0.5f}, 0, 1}, {{0.1f, true}, 0, 11}};
    for (const auto& [wait, timeScale, expected] : cases) {
        Stepper& stepper = NewNode().Add<Stepper>();
        Time::SetTimeScale(timeScale);
        stepper.StartRoutine(stepper.Count(wait));
        Seconds(1);
        EXPECT_EQ(stepper.steps, expected) << wait.seconds << " s at scale " << timeScale;
    }
}

TEST_F(Routines, AHoldStopsGameTimeWhateverScaleIsSetMeanwhile) {
    Stepper& stepper = NewNode().Add<Stepper>();
    stepper.StartRoutine(stepper.Count({0.5f}));
    Time::SetHeld(true);
    Time::SetTimeScale(2);
    Seconds(1);
    EXPECT_EQ(stepper.steps, 1);
    EXPECT_EQ(Time::timeScale(), 0);
    Time::SetHeld(false);
    EXPECT_EQ(Time::timeScale(), 2);
    Seconds(1);
    // The scale set during the hold applies now: one second is two of game time, or four more
    // waits.
    EXPECT_EQ(stepper.steps, 5);
}

TEST_F(Routines, StopForGoodWhenStoppedOrDeactivated) {
    Node& parent = NewNode();
    Stepper& stepper = parent.AddChild("Child").Add<Stepper>();
    stepper.StopRoutine(stepper.StartRoutine(stepper.Count(NextFrame)));
    stepper.StartRoutine(stepper.Count(NextFrame));
    Frames();
    EXPECT_EQ(stepper.steps, 3);

    parent.SetActive(false);
    // Started while its parent is inactive, a routine does not even take its first step, and the
    // activation below revives neither this one nor the one before.
    stepper.StartRoutine(stepper.Count(NextFrame));
    parent.SetActive(true);
    Frames(5);
    EXPECT_EQ(stepper.steps, 3);
}

TEST_F(Routines, CanBeSteppedByHandThroughNestedOnes) {
    Stepper& stepper = NewNode().Add<Stepper>();
    stepper.closed = true;
    Routine routine = stepper.Nested();
    // A closed gate yields NextFrame at each step. Once open, a single step passes both gates and
    // stops at the last wait.
    ASSERT_TRUE(routine.Step() && routine.Step());
    EXPECT_EQ(routine.current(), NextFrame);

    stepper.closed = false;
    ASSERT_TRUE(routine.Step());
    EXPECT_EQ(stepper.steps, 2) << "an open gate costs no frame";
    EXPECT_EQ(routine.current(), Wait{2});
    EXPECT_FALSE(routine.Step());
    EXPECT_FALSE(routine.Step());
}

TEST_F(Routines, AStallCountsAsAFifteenthOfASecond) {
    engine->Frame(10);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 1.f / 15);
}

}  // namespace
}  // namespace engine
