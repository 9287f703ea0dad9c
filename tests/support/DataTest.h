#pragma once

#include "data/ShopManager.h"
#include "data/TimeSchedule.h"
#include "data/User.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

/// An engine with the game's own assets. `Launch` reads the profile, the shop and the schedules as the start-up does.
class DataTest : public EngineTest {
protected:
    DataTest() : EngineTest("assets") {}

    void Launch() {
        user().Init();
        NewNode().Add<ShopManager>().Init();
        NewNode().Add<TimeSchedule>().Init();
    }
    void Relaunch() {
        Restart();
        Launch();
    }

    static User& user() { return User::Instance(); }
    static ShopManager& shop() { return *ShopManager::Instance(); }
    static TimeSchedule& schedules() { return *TimeSchedule::Instance(); }

    LogCapture log;
};
