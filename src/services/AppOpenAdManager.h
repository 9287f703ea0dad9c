#pragma once

#include <string_view>

#include "services/providers/MobileAds.h"

/// Loads and shows the app-open ad (AOA), unless the player has bought ad removal; any other purchase leaves it. While
/// it is on the screen the game holds still, as it does in the background: game time, and the music and sounds.
class AppOpenAdManager {
public:
    /// It lasts longer than the service and its ads, whose callbacks may therefore hold `this`.
    static AppOpenAdManager& Instance();

    /// The first ad of a run shows by itself, if it arrives during the splash scene. After ad removal it lets go of
    /// the ad that it holds and asks for none.
    void LoadAOA();
    /// Without an ad, one is loaded for the next time.
    void ShowAdIfAvailable();

    bool isEnableTest = false;  ///< Asks for the service's test unit.

private:
    void OnLoaded(Ref<AppOpenAd> loaded);
    void HandleAdDidPresentFullScreenContent() { SetShowing(true); }
    void HandleAdDidDismissFullScreenContent();
    void HandleAdFailedToPresentFullScreenContent(std::string_view error);
    /// Holds the game while the ad is on the screen, and lets it go once the ad has closed or failed.
    void SetShowing(bool showing);

    Ref<AppOpenAd> ad;
    bool isShowingAd = false;
    bool isRequesting = false;
    bool isFirstShow = false;  ///< The first successful load has been handled.
};
