#pragma once

#include <optional>

#include "core/Singleton.h"
#include "core/util/EnumUtil.h"
#include "data/ItemID.h"
#include "data/PlayerInfo.h"

NAMED_ENUM(SceneName, SplashScene, MenuScene, GameScene, LumbrookMiniGame, DefendScene)
NAMED_ENUM(Theme, Normal, Noel, Halloween)
NAMED_ENUM(GameMode, NormalMode, DefendMode)

namespace Korvan::Core {

class Popup;

/// The component that stands for a whole scene. Its virtual operations are also how the layers below the battle reach
/// whichever scene is running.
class BaseScene : public Singleton<BaseScene> {
public:
    /// The two fighters that a battle scene offers for money.
    struct InAppOffer {
        ItemID meleeID = ItemID::Danh_Gan_3;
        ItemID rangeID = ItemID::Danh_Xa_3;
    };

    static inline SceneName currentSceneName = SceneName::SplashScene;
    static inline SceneName prevSceneName = SceneName::SplashScene;
    static inline Theme theme = Theme::Normal;
    static inline GameMode CurrentMode = GameMode::NormalMode;

    /// The scene's own set-up, once its battle manager has built the board.
    virtual void Init() {}
    /// Clears the battle away while the scene stays: raises `Reset` and kills every live object.
    void CleanUp();

    /// A screen is about to show.
    virtual void OnPopupShow(const Popup& /*popup*/) {}
    /// A screen has been asked to close, whether or not it will.
    virtual void OnPopupClose() {}
    /// The last open screen has closed.
    virtual void OnLastPopupClosed() {}
    /// A screen has closed, and others are still open.
    virtual void OnPopupClosedUnderOthers() {}
    /// The time scale that the scene should have, given its open screens that are not closing, when nothing else
    /// holds it.
    virtual float ProperTimeScale() const;

    /// The splash scene has one of its own, which becomes the game's.
    virtual Theme sceneTheme() const { return theme; }
    /// A scene without a board offers what an empty board would.
    virtual InAppOffer inAppOffer() const { return {}; }
    /// The duel opponent's fighters, for the versus screen.
    virtual std::vector<ItemID> enemyQuanIDs() const { return {}; }
    /// The duel's two sides as the leaderboard has them: the player's entry, and a rival drawn at random. None where
    /// there is no leaderboard to take them from.
    virtual std::optional<PlayerInfo> duelPlayer() const { return std::nullopt; }
    virtual std::optional<PlayerInfo> DrawDuelOpponent() const { return std::nullopt; }
    /// The versus screen has uncovered the duel.
    virtual void OnVersusDone() {}

    Ref<Camera> UICamera;
    Ref<Camera> GameCamera;
    SceneName sceneName = SceneName::SplashScene;
    Event<> Reset;

protected:
    void OnBegin() override;
    void OnDeactivate() override;
    /// Starts the lessons for new players that were chosen when the scene began. A scene calls it once its interface is
    /// set up, so that what a lesson hides stays hidden.
    void StartTutorial();
};

}  // namespace Korvan::Core

using Korvan::Core::BaseScene;
