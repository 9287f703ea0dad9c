#pragma once

#include "core/Singleton.h"
#include "services/providers/MobileAds.h"

/// Starts the mobile ads service, and asks for the app-open ad whenever the player comes back to the game.
class AppOpenAdLauncher : public Singleton<AppOpenAdLauncher> {
public:
    Ref<MobileAds> service;

protected:
    void OnCreate() override;

private:
    void OnAppStateChanged(AppState state);
};
