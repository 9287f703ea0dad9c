#pragma once

#include <string_view>

#include "data/ItemID.h"

class GameManager;

/// Shortcuts for whoever tests the game: money, a won or lost battle, fighters on the board, no advertising, the
/// interface out of the way, every fighter, and any level. The debug panel lists them; most act on the merge board.
class DebugOptions {
public:
    /// The one set of options, made on first use.
    static DebugOptions& Current();
    /// Lists the options on the engine's debug panel, under their categories.
    static void Register();

    /// The merge mode's manager, or null after logging that `what` needs it.
    static GameManager* MergeBoard(std::string_view what);
    /// Puts a new `id` on a random free cell of the merge board and into the saved formation. Nothing happens
    /// without a free cell, or (logged) without a merge board.
    static void Spawn(ItemID id, std::string_view what);

    void Gold();
    void WinGame();
    void LoseGame();
    ItemID AlphabetID() const { return alphabetID; }
    void SetAlphabetID(ItemID id) { alphabetID = id; }
    void SpawnAlphabet();
    void SkipAdsReward();
    bool HideUI() const;
    void SetHideUI(bool hide);
    void UnlockFull();
    int Level() const { return level; }
    /// Plays that normal level next, and goes to it; during the start-up, the game scene that follows plays it.
    void SetLevel(int value);
    int LevelBonus() const { return levelBonus; }
    /// Plays that bonus level next, and offers it.
    void SetLevelBonus(int value);
    int LevelChallenge() const { return levelChallenge; }
    /// Plays that challenge next, and goes to it.
    void SetLevelChallenge(int value);

private:
    ItemID alphabetID = ItemID::Danh_Gan_1;
    // The last values set; they only echo what was asked for.
    int level = 0;
    int levelBonus = 0;
    int levelChallenge = 0;
};
