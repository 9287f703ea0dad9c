#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/Prelude.h"

namespace Quarrow::Extensions {

/// A state as a recipe describes it.
template <class TLabel>
struct StateInfo {
    TLabel state{};
    Event<> onStart;
    Event<> onUpdate;
    Event<> onStop;
};

template <class TLabel>
class StateMachine {
public:
    using Action = std::function<void()>;

    /// Any of the actions may be empty.
    struct State {
        TLabel label;
        Action onStart;
        Action onUpdate;
        Action onStop;
    };

    /// The state raises copies of the record's events. Without `ovveride`, one that exists already is kept.
    void AddStateInfo(const StateInfo<TLabel>& stateInfo, bool ovveride) {
        if (!ovveride && IsSupportState(stateInfo.state)) return;
        AddState(stateInfo.state, Raising(stateInfo.onStart), Raising(stateInfo.onUpdate), Raising(stateInfo.onStop));
    }
    /// Replaces any state of that label.
    void AddState(TLabel label, Action onStart = {}, Action onUpdate = {}, Action onStop = {}) {
        stateDictionary.insert_or_assign(label,
                                         State{label, std::move(onStart), std::move(onUpdate), std::move(onStop)});
    }
    /// A state that runs another machine, which must outlive this one.
    template <class TSubLabel>
    void AddState(TLabel label, StateMachine<TSubLabel>& subMachine, TSubLabel subMachineStartState) {
        AddState(
            label, [&subMachine, subMachineStartState] { subMachine.SetCurrentState(subMachineStartState); },
            [&subMachine] { subMachine.Update(); });
    }

    bool IsSupportState(TLabel label) const { return stateDictionary.contains(label); }
    auto allStateLabels() const { return stateDictionary | std::views::keys; }

    /// The label's default value until a state has been entered.
    TLabel CurrentState() const { return currentState ? currentState->label : TLabel{}; }
    /// The state must exist. Given the current label, it leaves that state and enters it again.
    void SetCurrentState(TLabel label) {
        Run(&State::onStop);
        currentState = &stateDictionary.at(label);
        Run(&State::onStart);
    }
    void Update() { Run(&State::onUpdate); }

    std::string ToString() const { return fmt::format("{}", CurrentState()); }

    StateMachine() = default;
    // A copy would point at the original's current state.
    StateMachine(StateMachine&&) = default;
    StateMachine& operator=(StateMachine&&) = default;

private:
    static Action Raising(Event<> event) {
        return [event = std::move(event)]() mutable { event.Invoke(); };
    }
    void Run(Action State::*action) {
        if (currentState && currentState->*action) (currentState->*action)();
    }

    std::map<TLabel, State> stateDictionary;
    State* currentState = nullptr;
};

}  // namespace Quarrow::Extensions

using Quarrow::Extensions::StateInfo;
using Quarrow::Extensions::StateMachine;
