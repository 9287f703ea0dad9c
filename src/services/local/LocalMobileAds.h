#pragma once

#include "services/providers/MobileAds.h"

/// Shows the game's own pretend adverts as the app-open ad and the home banner.
class LocalMobileAds : public MobileAds {
public:
    void Initialize(std::string_view appID) override;
    void LoadAppOpenAd(std::string_view unitID, Orientation orientation, LoadCallback done) override;
    BannerView& CreateBanner(std::string_view unitID) override;

protected:
    void OnAppPause(bool paused) override;
};
