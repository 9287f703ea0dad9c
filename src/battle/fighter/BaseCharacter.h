#pragma once

#include <array>
#include <memory>

#include "battle/fighter/StateMachine.h"
#include "content/ILiveContentPoolable.h"
#include "data/CharacterData.h"

class MainCharacter;

/// The base of whatever is handed along with a change of state.
struct StateTransferData {
    virtual ~StateTransferData() = default;
};

// clang-format off
NAMED_ENUM(CharacterState, None, MainLoop = 100, Attack = 200, Move = 300, SoloWin, Die = 400,
           AutoTarget = 700, FoundTarget, NoTarget, Start = 1100, EnemySetDestination,
           Animation = 1300, Animation_Appear, Animation_Appear_Done, Win = 1400, Lose)
// clang-format on

namespace Tolvane {

/// What a fighter's root and each of its modules have in common: a state machine, and a hook for each state of the
/// battle.
class BaseCharacter : public ILiveContentPoolable {
public:
    using State = CharacterState;
    using TransferData = std::shared_ptr<StateTransferData>;

    /// Once in one of these, the object changes state no more. `Win` and `Lose` are the player's result: both are
    /// entered by the side that is left standing.
    static constexpr std::array deadState{State::Die, State::Win, State::Lose};

    /// Builds the machine afresh and enters `initState`.
    virtual void BaseInit();
    virtual void OnUpdate();

    State GetState() const { return mainMachine.CurrentState(); }
    bool InDeadState() const { return std::ranges::count(deadState, GetState()) > 0; }
    virtual void ChangeState(State newState, State oldState = State::None, const BaseCharacter* sender = nullptr,
                             const TransferData& transferData = {});

    /// `reason` is the attacker, if there is one. `hitFx` is an effect to show at `hitPos` from the fighter's feet.
    virtual void GetHit(MainCharacter* /*reason*/, int /*dmg*/, AnimDirection /*attackDirection*/,
                        ItemID /*hitFx*/ = ItemID::None, Vec3 /*hitPos*/ = {}) {}
    virtual void GetHitBySkill(int /*dmg*/, AnimDirection /*attackDirection*/, ItemID /*hitFx*/ = ItemID::None,
                               Vec3 /*hitPos*/ = {}) {}

    const CharacterData* dataSave = nullptr;  ///< The catalogue's.
    std::shared_ptr<CharacterData> data;      ///< This fighter's own copy; null until it is set up.
    StateMachine<State> mainMachine;
    State initState = State::None;
    bool setSameState = true;  ///< Whether the current state may be entered again.
    std::vector<StateInfo<State>> stateInfos;
    std::vector<StateInfo<State>> notSupportStateInfos;  ///< States that it is told of without entering them.
    std::map<State, TransferData> transferDataDic;
    bool IsInit = false;

protected:
    virtual bool LoadConfigData() { return true; }
    virtual void Init() {}
    void SetState(State newState);

    virtual void OnStart() {}
    virtual void OnDie() {}
    virtual void OnWin() {}
    virtual void OnLose() {}
    virtual void OnSoLoWin() {}

    virtual void CheckNotSupportStart(State state, const TransferData& transferData);
    virtual void OnNotSupportStart(State /*state*/, const TransferData& /*transferData*/) {}
    virtual void CheckNotSupportStop(State state, const TransferData& transferData);
    virtual void OnNotSupportStop(State /*state*/) {}

private:
    void ReplaceStateInfo(State state, void (BaseCharacter::*onStart)());
};

}  // namespace Tolvane

using Tolvane::BaseCharacter;
