/*
 * Keeps one app-open ad in stock through a cycle: load, show, and load again once the ad has
 * closed or failed to show. `isRequesting` keeps ShowAdIfAvailable from asking while a load is
 * under way, and `isShowingAd` keeps it from acting while an ad is up.
 */
#include "services/AppOpenAdManager.h"

#include "core/BaseScene.h"
#include "engine/Engine.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Time.h"
#include "services/AdsManager.h"
#include "services/AppOpenAdLauncher.h"
#include "services/ServiceSettings.h"

AppOpenAdManager& AppOpenAdManager::Instance() {
    return Engine::Get().store().Get<AppOpenAdManager>([] { return AppOpenAdManager(); });
}

void AppOpenAdManager::LoadAOA() {
    engine::Destroy(std::exchange(ad, nullptr));
    if (AdsManager::HasRemovedAds()) return Log::Info("No app-open ad: the player has removed the ads");
    isRequesting = true;
    const ServiceSettings::AdUnit& units = ServiceSettings::Instance().appOpenAd;
    const std::string unit = isEnableTest ? units.testUnitID : units.unitID;
    Log::Info("Start request Open App Ads ID: {}", unit);

    // Both outcomes end here, as does an exception thrown by the call below. If `isRequesting`
    // stayed set, ShowAdIfAvailable would not ask for an ad again.
    const auto done = [this, unit](Ref<AppOpenAd> loaded, std::string_view error) {
        isRequesting = false;
        if (loaded) return OnLoaded(loaded);
        Log::Info("Failed to load AOA id: {}. Reason: {}", unit, error);
    };
    using enum MobileAds::Orientation;
    try {
        AppOpenAdLauncher::Instance()->service->LoadAppOpenAd(unit, Screen::aspect() > 1 ? Landscape : Portrait, done);
    } catch (const std::exception& error) {
        done(nullptr, error.what());
    }
}

void AppOpenAdManager::OnLoaded(Ref<AppOpenAd> loaded) {
    ad = loaded;
    ad->closed.AddListener(ad.Get(), [this] { HandleAdDidDismissFullScreenContent(); });
    ad->showFailed.AddListener(ad.Get(),
                               [this](std::string_view error) { HandleAdFailedToPresentFullScreenContent(error); });
    ad->opened.AddListener(ad.Get(), [this] { HandleAdDidPresentFullScreenContent(); });

    // The first load to succeed uses up the automatic show, in whatever scene it arrives. If the
    // splash scene is over by then, the ad is kept for the next ShowAdIfAvailable.
    if (std::exchange(isFirstShow, true) || BaseScene::currentSceneName != SceneName::SplashScene) return;
    Log::Info("First open show aoa");
    ShowAdIfAvailable();
}

void AppOpenAdManager::ShowAdIfAvailable() {
    if (isShowingAd) return;
    if (ad && ad->CanShow() && !AdsManager::HasRemovedAds()) {
        ad->Show();
    } else if (!isRequesting) {
        // Also reached with an ad in hand that can no longer be shown; LoadAOA replaces it.
        LoadAOA();
    }
}

void AppOpenAdManager::HandleAdDidDismissFullScreenContent() {
    SetShowing(false);
    LoadAOA();
}

void AppOpenAdManager::HandleAdFailedToPresentFullScreenContent(std::string_view error) {
    Log::Info("App open ad failed to open full screen content with error : {}", error);
    SetShowing(false);
    LoadAOA();
}

// On a phone the ad is a screen of its own, which sends the game to the background until it closes.
void AppOpenAdManager::SetShowing(bool showing) {
    // Only a change counts: an ad that fails before it opens releases nothing, so holds and
    // releases stay paired.
    if (std::exchange(isShowingAd, showing) == showing) return;
    Log::Info("{}", showing ? "The app-open ad holds the game" : "The app-open ad lets the game go");
    Time::SetHeld(showing);
    Engine::Get().audio().SetHeld(showing);
}
