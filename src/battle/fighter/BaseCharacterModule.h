#pragma once

#include "battle/fighter/BaseCharacter.h"

/// A part of a fighter, on a node below its root. It follows the root from state to state.
class BaseCharacterModule : public BaseCharacter {
public:
    virtual void SetRoot(MainCharacter& fighter);
    /// A change that does not come from the root is passed to it, and so reaches the whole fighter.
    void ChangeState(State newState, State oldState = State::None, const BaseCharacter* sender = nullptr,
                     const TransferData& transferData = {}) override;

    Ref<MainCharacter> root;
    Ref<Node> rootTf;
};
