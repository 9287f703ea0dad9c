/*
 * Starts the mobile ads service at creation, requests the first app-open ad and the home banner
 * once it is ready, and on a return to the foreground outside the splash scene asks for an
 * app-open ad.
 */
#include "services/AppOpenAdLauncher.h"

#include "core/BaseScene.h"
#include "services/AdsManager.h"
#include "services/AppOpenAdManager.h"
#include "services/HomeBanner.h"
#include "services/ServiceSettings.h"

void AppOpenAdLauncher::OnCreate() {
    Singleton::OnCreate();
    service->OnAppStateChanged.AddListener(this, &AppOpenAdLauncher::OnAppStateChanged);
    service->OnInitialized.AddListener(this, [] {
        AppOpenAdManager::Instance().LoadAOA();
        HomeBanner::Instance()->LoadBanner();
        Log::Info("AOA open game");
    });
    service->Initialize(ServiceSettings::Instance().mobileAdsAppID);
}

void AppOpenAdLauncher::OnAppStateChanged(AppState state) {
    Log::Info("App State is {}", state);
    if (state != AppState::Foreground || BaseScene::currentSceneName == SceneName::SplashScene) return;
    // Closing a full-screen ad can also bring the game to the foreground, and no second ad should
    // follow it.
    if (const AdsManager& ads = *AdsManager::Instance(); ads.isRewardShowing || ads.isInterShowing) return;
    Log::Info("AOA thoat game");  // "thoat": to leave.
    AppOpenAdManager::Instance().ShowAdIfAvailable();
}
