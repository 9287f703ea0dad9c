#pragma once

#include "battle/scene/GameState.h"
#include "core/Singleton.h"

/// Turns the pointer into events on the bus, while the battle is being prepared.
class InputManager : public Singleton<InputManager> {
public:
    void Init();

    bool enable = false;

protected:
    void OnFrame() override;

private:
    void OnGameStateChanged(GameState state) { enable = state == GameState::Prepare; }

    Vec3 lastPos{0};  ///< The last point of the ground that was reported.
};
