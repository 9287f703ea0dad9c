#pragma once

#include <optional>

#include "core/popup/PopupManager.h"
#include "support/GameTest.h"

/// The game scene of a player who is past the first two lessons, with no gold and no screen open: the place to try one
/// screen from.
class ScreenTest : public GameTest {
protected:
    void SetUp() override { EnterScreens(); }

    /// `settle` gives the scene's own opening screens and flights time to finish before they are put away.
    void EnterScreens(std::optional<int> playingLevel = std::nullopt, double settle = 1) {
        EnterGame();
        user().SetCompletedTutID(TutID::Level1);
        user().SetCompletedTutID(TutID::Level2);
        if (playingLevel) user().Set(ItemID::PlayingLevel, *playingLevel);
        user().Set(ItemID::Gold, 0);
        popups().DisableAllPopup();
        Seconds(settle);
    }

    /// Opens the screen and lets it settle.
    template <std::derived_from<Popup> T>
    T& OpenScreen(PopupID id, double settle = 0.5) {
        popups().OpenPopup(id);
        Seconds(settle);
        return dynamic_cast<T&>(*popups().GetPopup(id));
    }

    static User& user() { return User::Instance(); }
    static PopupManager& popups() { return *PopupManager::Instance(); }
};
