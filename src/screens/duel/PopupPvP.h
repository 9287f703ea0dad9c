#pragma once

#include "core/popup/Popup.h"

class ScrollControll;
class UserPvpCell;

/// The duel's lobby: the player's name, cups and flag, the leaderboard, and the start of a duel.
class PopupPvP : public Popup {
public:
    void OnShow() override;
    /// Starts a duel of the saved formation, behind the versus screen.
    void OnStart();

    Ref<Button> _btnStart;
    Ref<Button> _btnSetName;  ///< Opens the name entry.
    Ref<Label> _txtUserName;
    Ref<Label> _txtUserScore;
    Ref<Image> _userFlag;
    Ref<ScrollControll> _scroller;
    Ref<UserPvpCell> userCell;

private:
    void OnUserNameChange();
};
