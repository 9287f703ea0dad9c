/*
 * Builds a state machine from a list of state entries and filters the changes that reach it.
 * ChangeState stores the transfer data, announces the change to entries that are told of a state
 * without entering it, and then enters the state if the machine supports it. BaseInit has to run
 * first: until it has set IsInit, OnUpdate does nothing.
 */
#include "battle/fighter/BaseCharacter.h"

namespace Tolvane {

void BaseCharacter::BaseInit() {
    LoadConfigData();

    ReplaceStateInfo(State::None, nullptr);
    ReplaceStateInfo(State::Start, &BaseCharacter::OnStart);
    ReplaceStateInfo(State::Die, &BaseCharacter::OnDie);
    ReplaceStateInfo(State::Win, &BaseCharacter::OnWin);
    ReplaceStateInfo(State::Lose, &BaseCharacter::OnLose);
    ReplaceStateInfo(State::SoloWin, &BaseCharacter::OnSoLoWin);
    // Together with the replacing of entries above, this lets BaseInit run again without doubling
    // a state or its handler.
    mainMachine = {};
    for (const StateInfo<State>& info : stateInfos) mainMachine.AddStateInfo(info, false);

    // Comes before the initial state is entered, so an override can still add states or choose
    // another initState.
    Init();
    mainMachine.SetCurrentState(initState);
    IsInit = true;
}

void BaseCharacter::ReplaceStateInfo(State state, void (BaseCharacter::*onStart)()) {
    std::erase_if(stateInfos, [state](const StateInfo<State>& info) { return info.state == state; });
    stateInfos.push_back({state});
    if (onStart) stateInfos.back().onStart.AddListener(this, onStart);
}

void BaseCharacter::OnUpdate() {
    if (IsInit) mainMachine.Update();
}

void BaseCharacter::ChangeState(State newState, State oldState, const BaseCharacter*,
                                const TransferData& transferData) {
    // Final states hold: a fighter that has entered Win ignores a later Die.
    if (InDeadState()) return;
    // Stored before any handler runs, so that handlers can look it up. A change without data
    // clears what an earlier one left under the same state.
    if (transferData)
        transferDataDic[newState] = transferData;
    else
        transferDataDic.erase(newState);
    CheckNotSupportStart(newState, transferData);
    CheckNotSupportStop(oldState, transferData);
    SetState(newState);
    transferDataDic.erase(oldState);
}

// A state that the machine lacks is skipped silently. With setSameState on, Attack may be entered
// from Attack again; with it off, that call does nothing.
void BaseCharacter::SetState(State newState) {
    if (mainMachine.IsSupportState(newState) && (setSameState || newState != GetState())) {
        mainMachine.SetCurrentState(newState);
    }
}

void BaseCharacter::CheckNotSupportStart(State state, const TransferData& transferData) {
    const auto info = std::ranges::find(notSupportStateInfos, state, &StateInfo<State>::state);
    if (info == notSupportStateInfos.end()) return;
    OnNotSupportStart(state, transferData);
    info->onStart.Invoke();
}

void BaseCharacter::CheckNotSupportStop(State state, const TransferData&) {
    const auto info = std::ranges::find(notSupportStateInfos, state, &StateInfo<State>::state);
    if (info == notSupportStateInfos.end()) return;
    OnNotSupportStop(state);
    info->onStop.Invoke();
}

}  // namespace Tolvane
