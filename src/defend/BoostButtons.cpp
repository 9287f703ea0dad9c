/*
 * Runs the defend scene's three timed boosts: a flip of the switch asks for a video, and a paid
 * video applies the boost, sets its flag and starts its schedule. The base class holds that whole
 * path, and the three subclasses supply the effect, its undoing and, for speed, a different look
 * and tap. The flag lives in the user's profile and the remaining time in the schedule, so a
 * switch that begins anew picks up a boost already bought. OnFrame ends the boost once the time is
 * up and no battle is being played.
 */
#include "defend/BoostButtons.h"

#include "battle/fighter/FxItem.h"
#include "battle/fighter/MainCharacter.h"
#include "content/AudioAssistant.h"
#include "core/GameEvent.h"
#include "core/util/NumberUtils.h"
#include "data/CharacterData.h"
#include "data/ScheduleTask.h"
#include "data/TimeSchedule.h"
#include "data/User.h"
#include "defend/DefendModeManager.h"
#include "defend/DefendModeScene.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "services/AdsManager.h"

namespace {

/// Multiplies the damage of every move of the fighter's own copy.
void ScaleDamage(MainCharacter& fighter, double factor) {
    // The product is cut to a whole number, so 15 halves to 7. A value that was doubled first
    // comes back exactly, 15 to 30 to 15, as long as the doubling did not saturate.
    for (AnimInfo& move : fighter.data->animInfos()) {
        for (AnimData& variant : move.animDatas) {
            variant.dmg = NumberUtils::Saturate(static_cast<std::int64_t>(variant.dmg * factor));
        }
    }
}

}  // namespace

// What the three share

bool BtnBoostTimer::boostOn() const {
    return User::Instance()[kind_.flag] > 0;
}

ScheduleTask* BtnBoostTimer::schedule() const {
    TimeSchedule* schedules = TimeSchedule::Instance();
    return schedules ? schedules->GetScheduleTask(kind_.schedule) : nullptr;
}

void BtnBoostTimer::OnBegin() {
    toggle->node().SetActive(false);
    ShowFlag(boostOn());
    toggle->onValueChanged.SetListener(this, &BtnBoostTimer::OnAds);
    // Removed before it is added, so that beginning twice does not leave two listeners.
    GameEvent::OnStartGame.RemoveListeners(this);
    GameEvent::OnStartGame.AddListener(this, &BtnBoostTimer::OnStart);
}

void BtnBoostTimer::OnStart() {
    toggle->node().SetActive(true);
}

void BtnBoostTimer::OnFrame() {
    // An answer that never comes, because a later request has taken its place, holds nothing up.
    if (asking_ && !AdsManager::Instance()->isRewardShowing) asking_ = false;

    // A null task falls through here and is treated like a finished one.
    if (const ScheduleTask* task = schedule(); task && !task->IsFinished()) {
        txtResetTimer->SetText(TimeSchedule::GetStringTime(task->remainSeconds()));
        return;
    }
    txtResetTimer->SetText("");
    const DefendModeManager* battle = DefendModeManager::Instance();
    if ((battle && battle->IsPlaying()) || !boostOn()) return;
    // Clearing the flag makes the next frame return above, so OnRunOut runs once for a purchase.
    User::Instance().Set(kind_.flag, 0);
    ShowFlag(false);
    OnRunOut();
}

void BtnBoostTimer::OnAds(bool isOn) {
    // The switch changes only by what the answer does.
    if (asking_) return toggle->SetIsOnWithoutNotify(!isOn);
    // A boost already on never reaches the video request below.
    if (boostOn()) return Tap(isOn);

    // Set before the request, so that an answer given during the call itself can still clear it.
    asking_ = true;
    // The answer may come after the switch has gone, which is why both callbacks test this
    // reference first.
    const Ref<BtnBoostTimer> self = this;
    AdsManager::Instance()->ShowVideoReward(
        kind_.placement,
        [self, isOn] {
            if (self) self->OnPaid(isOn);
        },
        [self] {
            if (self) self->OnNoVideo();
        });
}

void BtnBoostTimer::OnPaid(bool isOn) {
    asking_ = false;
    AudioAssistant::PlaySound("BtnClick");
    Reward(isOn);
    User::Instance().Set(kind_.flag, 1);
    // Hides the video mark by itself instead of calling ShowFlag, which for the speed switch would
    // turn the toggle back off and reset the marks that Reward has just set.
    adsObj->SetActive(false);
    if (ScheduleTask* task = schedule()) task->Start();
}

void BtnBoostTimer::OnNoVideo() {
    asking_ = false;
    AdsManager::ShowRetry();
    // Without a notice, so that switching it back asks for no second video.
    toggle->SetIsOnWithoutNotify(false);
}

void BtnBoostTimer::Tap(bool /*isOn*/) {
    // Undoes the flip without a notice, which would lead back into OnAds.
    toggle->SetIsOnWithoutNotify(true);
}

void BtnBoostTimer::ShowFlag(bool on) {
    toggle->SetIsOnWithoutNotify(on);
    SetMarks(on, on ? "x2" : "x1");
    adsObj->SetActive(!on);
}

void BtnBoostTimer::SetMarks(bool tick, std::string_view multiple) {
    tickObj->SetActive(tick);
    txtMultiple->SetText(multiple);
}

// Doubled damage

void BtnDmgTimer::Reward(bool /*isOn*/) {
    DefendModeManager* battle = DefendModeManager::Instance();
    bool anyone = false;
    for (MainCharacter* fighter : MainCharacter::Living(CharacterSide::Player)) {
        ScaleDamage(*fighter, 2);
        // The damage is already doubled by now, so a fighter whose mark cannot be made still gets
        // the boost.
        if (FxItem* mark = FxItem::Spawn(ItemID::x2_atk_fx, fighter->node().position())) {
            mark->node().SetParent(fighter->node(), Node::Keep::Local);
            mark->node().SetLocalPosition({0, 0, 0});
            if (battle) battle->x2_Atk_list.push_back(mark);
        }
        // Remembered so that the sound plays once for the whole board, and not at all on an empty
        // one.
        anyone = true;
    }
    if (anyone) AudioAssistant::PlaySound("Merge");
    SetMarks(true, "x2");
}

// Every fighter on the board was made while the flag was on, or doubled when it came on.
void BtnDmgTimer::OnRunOut() {
    for (MainCharacter* fighter : MainCharacter::Living(CharacterSide::Player)) ScaleDamage(*fighter, 0.5);
}

// Doubled gold

void BtnGoldTimer::Reward(bool /*isOn*/) {
    if (DefendModeManager* battle = DefendModeManager::Instance()) {
        battle->GoldDropPerKill = DefendModeManager::DoubledGoldDrop;
    }
    SetMarks(true, "x2");
}

void BtnGoldTimer::OnRunOut() {
    if (DefendModeManager* battle = DefendModeManager::Instance())
        battle->GoldDropPerKill = DefendModeManager::UsualGoldDrop;
}

// Doubled speed

void BtnSpeedTimer::ShowFlag(bool on) {
    // The toggle starts off even while the boost is on, so double speed waits for a tap; the flag
    // decides just whether that tap costs a video.
    toggle->SetIsOnWithoutNotify(false);
    SetMarks(false, "x2");
    adsObj->SetActive(!on);
}

void BtnSpeedTimer::Reward(bool isOn) {
    SetSpeed(isOn);
    SetMarks(true, isOn ? "x1" : "x2");
}

void BtnSpeedTimer::Tap(bool isOn) {
    AudioAssistant::PlaySound("BtnClick");
    SetSpeed(isOn);
    // Switched on, the game runs at 2 and the text reads "x1"; switched off, it runs at 1 and the
    // text reads "x2".
    SetMarks(isOn, isOn ? "x1" : "x2");
}

// What the scene comes back to after a screen or a video, too.
void BtnSpeedTimer::SetSpeed(bool isOn) {
    DefendModeScene::TimeScale = isOn ? 2 : 1;
    Time::SetTimeScale(DefendModeScene::TimeScale);
}
