#pragma once

#include <array>

#include "core/Prelude.h"
#include "data/PlayerInfo.h"

/// One row of the duel's leaderboard: the rank, with a medal for the first three, the flag, the name and the cups.
class FLBItem : public Component {
public:
    /// `stt` is the rank, from 1. The table's last row is left blank: the player's rank line below the list stands
    /// for whoever is last. `isPlayer` is not read; the entry says whether it is the player's.
    void Show(const PlayerInfo& playerInfo, int stt, bool isPlayer = false);
    /// The rank shown.
    int stt() const { return stt_; }

    Ref<Image> bg;
    Ref<Image> flag;
    Ref<Image> sttBg;  ///< The medal, for the first three.
    Ref<Label> txtStt;
    Ref<Label> txtName;
    Ref<Label> txtScore;
    std::array<const Sprite*, 3> bgSprites{};  ///< The first's, the second's and third's, and everyone else's.
    std::array<const Sprite*, 3> sttBgs{};     ///< The three medals.
    Color playerNameColor = Color::White;

protected:
    void OnCreate() override;

private:
    void OnUserNameChange();

    int stt_ = 0;
    bool showsPlayer_ = false;
};
