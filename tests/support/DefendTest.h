#pragma once

#include "defend/DefendModeManager.h"
#include "defend/DefendModeScene.h"
#include "support/MergeTest.h"

/// The defend scene of a player who is past the tutorial, on a level of the test's own.
class DefendTest : public MergeTest {
protected:
    ~DefendTest() override {
        BaseScene::CurrentMode = GameMode::NormalMode;
        DefendModeScene::TimeScale = 1;
        GridCreator::Instance().levelDefendDatas = std::move(designed_);
    }

    /// Builds the defend scene anew with that level record and formation. The record must outlive the scene.
    void LoadDefend(const LevelData& level, const Placed& fighters = {{ItemID::Danh_Gan_1, {2, 2}}}) {
        GridCreator& levels = GridCreator::Instance();
        if (designed_.empty()) designed_ = levels.levelDefendDatas;
        levels.levelDefendDatas = {level};
        user().Set(ItemID::PlayingLevelDefendMode, level.level);
        user().doiHinh() = {};
        for (const auto& [id, cell] : fighters) user().doiHinh().Add(id, cell);
        Scenes::Load("DefendScene");
        Frames(2);
    }
    /// A level of one melee enemy at that cell of the level data for each entry.
    static LevelData Level(std::initializer_list<int2> enemies, int number = 0) {
        LevelData level{.level = number};
        for (const int2 cell : enemies) level.doiHinh.Add(ItemID::Enemy_Gan_1, cell);
        return level;
    }

    /// Presses Play and lets the battle begin.
    void StartBattle() {
        scene().OnStart();
        Frames(2);
    }

    std::vector<LevelData> designed_;  ///< The designer's levels, which the test's replace for a while.

    static DefendModeManager& battle() { return *DefendModeManager::Instance(); }
    static DefendModeScene& scene() { return *DefendModeScene::Main(); }
};
