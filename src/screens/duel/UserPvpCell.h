#pragma once

#include "core/Prelude.h"
#include "data/PlayerInfo.h"

/// The player's own line under the leaderboard: rank, flag, name and cups.
class UserPvpCell : public Component {
public:
    /// The rank that the player reads. Below the lowest rival the rank falls a place for every cup missing, so that
    /// a player who has not played yet is not simply last of the table. Without an entry of the player's the rank is
    /// counted from 0.
    static int Rank(const FLBTable& table, int cups);

    /// Rewrites every field.
    void Refresh();

    Ref<Label> _playerName;
    Ref<Label> _stt;
    Ref<Label> _score;
    Ref<Image> _userFlag;

protected:
    void OnActivate() override;

private:
    void OnUserNameChange();
};
