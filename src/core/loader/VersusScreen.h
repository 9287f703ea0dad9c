#pragma once

#include <map>
#include <vector>

#include "core/widgets/ItemIcon.h"
#include "data/AnimData.h"
#include "data/PlayerInfo.h"

/// Where the versus screen shows a player's name and flag. The duel screens give it its look.
class PlayerPlate : public Component {
public:
    virtual void SetData(const PlayerInfo& playerInfo) = 0;
};

/// The loader's cover for a duel: the player's fighters against the opponent's, with their names and flags from the
/// leaderboard, which the scene provides.
class VersusScreen : public Component {
public:
    /// One half of the screen.
    struct Side {
        Ref<Node> skePos;  ///< Holds the big figure.
        Ref<Node> iconParent;

        std::vector<Ref<IconLoadingItem>> icons;
        std::map<ItemID, Ref<Skeleton>> spawned;  ///< Figures are kept for later duels.
    };

    /// Appears, still looking for an opponent.
    void Show();
    /// Once the duel's scene is there: shows the player's side, counts up, and brings the opponent in. The opponent is
    /// drawn then, and announced with `GameEvent::OnGetEnemyInfo`.
    Routine Introduce();

    void LoadDataPLayer();
    void LoadDataEnemy();
    /// The big figure of one side, which is made once for each fighter and kept for later duels.
    void ShowPlayerGraphic(ItemID heroID, AnimID animID) { ShowGraphic(player, heroID, animID); }
    void ShowEnemyGraphic(ItemID heroID, AnimID animID) { ShowGraphic(enemy, heroID, animID); }

    Side player;
    Side enemy;
    Ref<Node> _countingImg;  ///< The spinner.
    Ref<Label> _txtCounting;
    Ref<PlayerPlate> _playerNameBG;
    Ref<PlayerPlate> _enemyNameBG;
    Ref<Node> _enemyNameObj;  ///< Shown with the opponent.

private:
    /// An icon for each kind of fighter; answers the strongest, or `fallback` when there are none.
    static ItemID Fill(Side& side, const std::vector<ItemID>& fighters, ItemID fallback);
    static void ShowGraphic(Side& side, ItemID heroID, AnimID animID);
    void ShowCounting(bool shown);
};
