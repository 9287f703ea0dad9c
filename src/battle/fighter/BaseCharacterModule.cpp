/*
 * Gives a module its root's node and data, and hands state changes up to the root unless the root
 * sent them or there is none.
 */
#include "battle/fighter/BaseCharacterModule.h"

#include "battle/fighter/MainCharacter.h"

void BaseCharacterModule::SetRoot(MainCharacter& fighter) {
    root = fighter;
    rootTf = fighter.node();
    dataSave = fighter.dataSave;
    data = fighter.data;
}

void BaseCharacterModule::ChangeState(State newState, State oldState, const BaseCharacter* sender,
                                      const TransferData& transferData) {
    // None stands for the state that the module is in now.
    if (oldState == State::None) oldState = GetState();
    if (root && sender != root.Get()) {
        root->ChangeState(newState, oldState, this, transferData);
    } else {
        BaseCharacter::ChangeState(newState, oldState, sender, transferData);
    }
}
