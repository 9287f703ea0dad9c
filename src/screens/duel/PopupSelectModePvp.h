#pragma once

#include <vector>

#include "core/popup/Popup.h"

/// Chooses between a duel and the defend mode, and unlocks either before the level that opens it for everyone.
class PopupSelectModePvp : public Popup {
public:
    /// Both open for everyone from this main-game level on.
    static constexpr int OpenLevel = 5;

    void OnShow() override;
    /// Shows the objects of the first-time guide, or hides them.
    void FirstTimeOpen(bool isFirst);

    void OnUnlockPvp();
    void OnPvP();
    void OnUnlockDefendMode();
    void OnStartDefendMode();

    Ref<Button> _btnStart;  ///< The duel's.
    Ref<Button> btnStartDefendMode;
    Ref<Label> _txtUserName;
    Ref<Button> _btnUnlockNow;  ///< Opens the duel for a video.
    Ref<Button> btnUnlockDefendMode;
    Ref<Node> _lockObj;  ///< Over the duel.
    Ref<Node> lockObjDenfendMode;
    std::vector<Ref<Node>> tutObj;
    /// A mode is being started.
    Event<> OnPlay;

private:
    /// The player's country is known: into the duel lobby.
    void GetCountryCode();
};
