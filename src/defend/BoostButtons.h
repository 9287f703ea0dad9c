#pragma once

#include "core/Prelude.h"
#include "data/AdLocation.h"
#include "data/ItemID.h"
#include "data/ScheduleData.h"

struct ScheduleTask;

namespace engine {
class Toggle;
}

/// A switch of the defend scene that sells a timed boost for a video. The boost is on while its flag item is above 0,
/// from the video until its schedule has run out and no battle is on: a boost never ends in the middle of a battle. The
/// switch is hidden until the battle starts.
class BtnBoostTimer : public Component {
public:
    /// What a boost is, as a row of `DefendModeManager::Boosts` and the placement of its video.
    struct Kind {
        ItemID flag;
        ScheduleID schedule;
        AdLocation placement;
    };

    /// What the switch does when it has been flipped to `isOn`: buys the boost for a video while it is off.
    void OnAds(bool isOn);
    /// The battle has started: the switch shows.
    void OnStart();

    bool boostOn() const;
    /// Null when the schedule has no definition, which counts as run out.
    ScheduleTask* schedule() const;

    Ref<engine::Toggle> toggle;
    Ref<Label> txtMultiple;    ///< "x1" or "x2".
    Ref<Label> txtResetTimer;  ///< The time that the boost has left; empty once it has run out.
    Ref<Node> tickObj;         ///< Shown while the boost works.
    Ref<Node> adsObj;          ///< The video mark, while the boost has to be bought.

protected:
    explicit BtnBoostTimer(Kind kind) : kind_(kind) {}

    void OnBegin() override;
    void OnFrame() override;

    /// How the switch looks with its flag so, outside the moment of a purchase.
    virtual void ShowFlag(bool on);
    /// What the video pays, besides the flag and the schedule. `isOn` is the switch's new state.
    virtual void Reward(bool isOn) = 0;
    /// A tap while the boost is on. Doubled damage and gold do nothing and stay on.
    virtual void Tap(bool isOn);
    /// The flag has just been cleared, outside a battle.
    virtual void OnRunOut() {}

    void SetMarks(bool tick, std::string_view multiple);

private:
    void OnPaid(bool isOn);
    void OnNoVideo();

    Kind kind_;
    bool asking_ = false;  ///< A video has been asked for and has not answered.
};

/// Doubles the damage of the player's fighters: those on the board at once, with a mark on each, and those created
/// later while the flag is on.
class BtnDmgTimer : public BtnBoostTimer {
public:
    BtnDmgTimer() : BtnBoostTimer({ItemID::ToggleX2Dmg, ScheduleID::X2DmgTimer, AdLocation::ToggleX2Dmg}) {}

protected:
    void Reward(bool isOn) override;
    void OnRunOut() override;
};

/// Doubles the gold that a kill pays.
class BtnGoldTimer : public BtnBoostTimer {
public:
    BtnGoldTimer() : BtnBoostTimer({ItemID::ToggleX2Gold, ScheduleID::X2GoldTimer, AdLocation::ToggleX2Gold}) {}

protected:
    void Reward(bool isOn) override;
    void OnRunOut() override;
};

/// Doubles the game's speed. Once bought, it switches between the two speeds with no video, and its text names the
/// speed that the next tap gives.
class BtnSpeedTimer : public BtnBoostTimer {
public:
    BtnSpeedTimer() : BtnBoostTimer({ItemID::ToggleX2Speed, ScheduleID::X2SpeedTimer, AdLocation::ToggleX2Speed}) {}

protected:
    void ShowFlag(bool on) override;
    void Reward(bool isOn) override;
    void Tap(bool isOn) override;

private:
    void SetSpeed(bool isOn);
};
