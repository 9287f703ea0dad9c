#pragma once

#include "battle/fighter/BaseCharacterController.h"
#include "battle/fighter/CharacterAnim.h"
#include "battle/fighter/MainCharacter.h"
#include "core/GameEvent.h"
#include "core/util/Layers.h"
#include "support/GameTest.h"

/// The game scene with its board cleared of fighters, for a test to put its own where it likes.
class Arena : public GameTest {
protected:
    using State = BaseCharacter::State;
    static constexpr CharacterSide Player = CharacterSide::Player;
    static constexpr CharacterSide Enemy = CharacterSide::Enemy;

    Arena() {
        EnterGame();
        for (const Ref<MainCharacter> fighter : ILiveContent::GetAll<MainCharacter>()) fighter->DestroyObj();
        // The scene is not to declare a winner.
        GameEvent::OnCharacterDie.RemoveAllListeners();
    }
    ~Arena() override { BaseScene::CurrentMode = GameMode::NormalMode; }

    static Ref<MainCharacter> Spawn(ItemID id, CharacterSide side, Vec2 position = {}) {
        MainCharacter& fighter = *MainCharacter::Emit(id);
        fighter.characterSide = side;
        fighter.node().layer = side == Player ? MyLayer::Character : MyLayer::Enemy;
        fighter.node().SetPosition({position, 0});
        fighter.Setup(id, AnimID::None);
        return fighter;
    }
    static BaseCharacterController& ControllerOf(Ref<MainCharacter> fighter) {
        return *fighter->GetModule<BaseCharacterController>();
    }
};
