#pragma once

#include <vector>

#include "battle/scene/BattleManager.h"
#include "data/ScheduleData.h"
#include "defend/DefendModeLevelPrefab.h"

class FxItem;

/// Runs one battle of the defend mode: the enemy comes in waves down a long board, and the player may keep buying,
/// merging, moving and trashing fighters while it fights.
class DefendModeManager : public BattleManager {
public:
    /// The divisor of the kill reward, without and with the doubled gold.
    static constexpr int UsualGoldDrop = 20;
    static constexpr int DoubledGoldDrop = 10;
    /// A new wave enters once the highest enemy has come this far down, in world units.
    static constexpr float NextWaveHeight = 9;

    /// Null outside the defend scene.
    static DefendModeManager* Instance() { return dynamic_cast<DefendModeManager*>(BattleManager::Instance()); }

    /// Fighters can be moved until the battle is over, under no screen.
    bool IsBoardOpen() const override { return !HasEnded(); }
    void OnSpawnUnitAds(ItemID itemID, Slot* slot) override;

    /// The boosts, by their flag and their countdown.
    static constexpr std::pair<ItemID, ScheduleID> Boosts[]{{ItemID::ToggleX2Dmg, ScheduleID::X2DmgTimer},
                                                            {ItemID::ToggleX2Gold, ScheduleID::X2GoldTimer},
                                                            {ItemID::ToggleX2Speed, ScheduleID::X2SpeedTimer}};
    /// Switches off every boost whose time has run out. Only between battles: a boost holds to a battle's end.
    static void ClearExpiredBoosts();

    /// Whether the battle is on: started and not yet over.
    bool IsPlaying() const { return HasStarted() && !HasEnded(); }

    Ref<DefendModeLevelPrefab> map;
    int allEnemyCount = 0;  ///< The level's enemies, for the progress bar.
    int allEnemyDie = 0;    ///< Those killed so far.
    /// The marks of doubled damage on the fighters, which the end of the battle clears away.
    std::vector<Ref<FxItem>> x2_Atk_list;

protected:
    void OnBegin() override;
    void OnFrame() override;

    int ReportedLevel() const override;
    void OnBattleStarted() override;
    void OnBattleEnded(bool isWin) override;

    void Press(Slot* slot) override;
    /// The fighter in hand is drawn over every other.
    void Drag(Vec3 point) override;
    void Release() override;
    void CancelDrag() override;

    std::string_view VoiceOf(ItemID id) const override;
    std::string_view RevealTitle() const override { return "New Character"; }
    bool ShowsBackdrop() const override { return true; }

private:
    void FitCamera();
    /// The fighter in hand goes back to its tasks and can be hit again.
    void PutDown();
    /// Brings the next wave in when the last one has come far enough, or is gone.
    void SpawnWaves();
    void OnCharacterDie(CharacterSide side, ItemID id, Slot* slot);
    Routine DelayShowPopup(bool isWin);

    /// The fighter in hand, while it is lifted out of the battle.
    Ref<MainCharacter> lifted_;
    float fittedAspect_ = 0;
};
