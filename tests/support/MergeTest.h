/*
 * Prepares a player and a board for tests of the game scene. The constructor enters the game and
 * completes the tutorial steps; `Load` then writes the level and the formation to the shared user
 * record before it loads the scene, and `Formation` reads that record back.
 */
#pragma once

#include "battle/fighter/MainCharacter.h"
#include "battle/scene/GameManager.h"
#include "battle/scene/GameScene.h"
#include "core/popup/PopupManager.h"
#include "support/GameTest.h"

/// The game scene of a player who is past the tutorial and the screens that open by themselves.
class MergeTest : public GameTest {
protected:
    using Placed = std::vector<std::pair<ItemID, int2>>;

    MergeTest() {
        EnterGame();
        for (const TutID step : EnumUtil::GetEnumValues<TutID>()) user().SetCompletedTutID(step);
        user().SetIsOpenPopupCard(true);
        user().Set(ItemID::showedStarterPackLevel, 1000);
    }

    // The flags are static and would carry over into the next test.
    ~MergeTest() override { GameManager::isPlayingPvP = GameManager::isEndGame = false; }

    /// Builds a new board.
    void Load(int level, const Placed& fighters = {{ItemID::Danh_Gan_1, {2, 0}}}) {
        user().Set(ItemID::PlayingLevel, level);
        user().doiHinh() = {};
        for (const auto& [id, cell] : fighters) user().doiHinh().Add(id, cell);
        Scenes::Load("GameScene");
        Frames(2);
    }

    static Placed Formation() {
        const DoiHinh& saved = user().doiHinh();
        Placed fighters;
        // The two lists are parallel: one index gives a fighter and its cell.
        for (std::size_t i = 0; i < saved.quanIDs.size(); ++i)
            fighters.emplace_back(saved.quanIDs[i], saved.quanSlots[i]);
        return fighters;
    }
    /// That many of one fighter, in board order.
    static Placed Crowd(ItemID id, int count) {
        Placed fighters;
        // Three to a column: a count of 5 fills {0, 0} to {0, 2}, then {1, 0} and {1, 1}.
        for (int i = 0; i < count; ++i) fighters.push_back({id, {i / 3, i % 3}});
        return fighters;
    }

    static User& user() { return User::Instance(); }
    static GameManager& battle() { return *GameManager::Instance(); }
    static GameScene& scene() { return *GameScene::main(); }
};
