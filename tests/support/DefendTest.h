#pragma once

#include "defend/DefendModeManager.h"
#include "defend/DefendModeScene.h"
#include "engine/render/Camera.h"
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
    /// Builds the scene anew on the same level, with the saved formation as it is.
    void Reload() {
        Scenes::Load("DefendScene");
        Frames(2);
    }
    /// A level of one melee enemy at that cell of the level data for each entry.
    static LevelData Level(std::initializer_list<int2> enemies, int number = 0) {
        LevelData level{.level = number};
        for (const int2 cell : enemies) level.doiHinh.Add(ItemID::Enemy_Gan_1, cell);
        return level;
    }

    /// Drags with the pointer from one cell of the board to another, or to the trash target.
    void DragCell(int2 from, std::optional<int2> to) {
        const auto onScreen = [](Vec3 world) { return Vec2(Camera::MainView().WorldToScreen(world)); };
        const Vec2 start = onScreen(battle().board->SlotAt(from)->node().position());
        const Vec2 end =
            onScreen(to ? battle().board->SlotAt(*to)->node().position() : battle().trashTransform->position());
        engine::Input::MovePointer(start);
        engine::Input::SetPointerDown(true);
        Frames(1);
        for (int step = 1; step <= 6; ++step) {
            engine::Input::MovePointer(glm::mix(start, end, step / 6.f));
            Frames(1);
        }
        engine::Input::SetPointerDown(false);
        Frames(2);
    }
    /// Kills a fighter as a blow would.
    static void Kill(MainCharacter& fighter) { fighter.SetHp(0); }
    static MainCharacter* At(int2 cell) { return battle().board->SlotAt(cell)->content(); }

    /// Presses Play and lets the battle begin.
    void StartBattle() {
        scene().OnStart();
        Frames(2);
    }

    std::vector<LevelData> designed_;  ///< The designer's levels, which the test's replace for a while.

    static DefendModeManager& battle() { return *DefendModeManager::Instance(); }
    static DefendModeScene& scene() { return *DefendModeScene::Main(); }
};
