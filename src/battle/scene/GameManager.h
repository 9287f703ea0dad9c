#pragma once

#include "battle/board/LevelPrefab.h"
#include "battle/scene/BattleManager.h"
#include "battle/scene/MergeChain.h"

/// Runs one battle of the merge mode: a normal, bonus or challenge level, or a duel.
class GameManager : public BattleManager {
public:
    static constexpr int levelStartRandomReward = 5;

    /// Null outside the game scene.
    static GameManager* Instance() { return dynamic_cast<GameManager*>(BattleManager::Instance()); }

    // Whoever loads the game scene chooses with these what it plays.
    static inline bool isPlayLevelBonus = false;
    /// Whether the next start plays a bonus level: one just chosen, or one accepted in an earlier run and not fought.
    static bool PlaysLevelBonus();
    static inline bool isPlayingChallenge = false;
    static inline bool isPlayingPvP = false;  ///< Stays set until the duel's reward is shown.
    // Debug overrides; -1 for none.
    static inline int cheatLevelBonus = -1;
    static inline int cheatLevelChallenge = -1;

    static inline bool isEndGame = false;  ///< A battle has ended since the program started.

    bool IsBoardOpen() const override { return !closed_ && !HasStarted(); }
    /// The battle is about to start: the fighter in hand is put down, and the board takes no more.
    void CloseBoard();
    /// Ends a duel at once, unless it is over.
    void OnSurrenderPvP(bool isWin);

    void CheckShowRecycle(bool isShow) override;
    void OnSpawnUnitAds(ItemID itemID, Slot* slot) override;

    Ref<LevelPrefab> map;  ///< The board, unless that is a bonus level's.
    bool isLevelBonus = false;
    Ref<MergeChain> chain;

protected:
    void OnBegin() override;
    void OnFrame() override;

    int ReportedLevel() const override;
    void OnBattleStarted() override;
    void OnBattleEnded(bool isWin) override;

    void Press(Slot* slot) override;
    void Drag(Vec3 point) override;
    void Release() override;
    void CancelDrag() override;

    bool ShowsMergeHints() const override;
    std::string_view VoiceOf(ItemID id) const override;
    std::string_view RevealTitle() const override { return "New character"; }

private:
    void FitCamera();
    void OpenPendingScreens();
    void BuildBoard();
    void OnCharacterDie(CharacterSide side);
    /// Starts a bonus level's battle, a moment after its chain has merged.
    Routine OnStart();

    /// What the end pays and advances, saved in the frame that ends the battle.
    void BookTheEnd(bool isWin);
    void OweCups(bool isWin);
    /// The celebration, then the spin over what has been booked.
    Routine DelayShowPopup(bool isWin);
    void OnLevelEnd(bool isWin);
    void OnLevelBonusEnd(bool isWin);
    void OnLevelChallengeEnd();
    void OnPVPEnd(bool isWin);

    bool closed_ = false;
    float fittedAspect_ = 0;
};
