#pragma once

#include <string_view>
#include <vector>

#include "services/providers/MobileAds.h"

/// Shows the game's own pretend adverts as the app-open ad and the home banner.
class LocalMobileAds : public MobileAds {
public:
    void Initialize(std::string_view appID) override;
    void LoadAppOpenAd(std::string_view unitID, Orientation orientation, LoadCallback done) override;
    BannerView& CreateBanner(std::string_view unitID) override;

    /// What it did in this launch, in order: `app-open-load` for each app-open ad asked for, `app-open` for each one
    /// that opened and `home-banner` each time a banner came on the screen.
    const std::vector<std::string_view>& adverts() const { return adverts_; }
    void Note(std::string_view advert) { adverts_.push_back(advert); }

protected:
    void OnAppPause(bool paused) override;

private:
    std::vector<std::string_view> adverts_;
};
