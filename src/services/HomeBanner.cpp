/*
 * Keeps one banner view at most and swaps it with the banner of `AdsManager`: showing this one
 * hides that one, and hiding this one brings that one back. `LoadBanner` builds a fresh view, asks
 * it to load and leaves it hidden, and the loader's scene event reveals it later. The removal of
 * the ads destroys the view, and `LoadBanner` then builds no other.
 */
#include "services/HomeBanner.h"

#include "core/loader/Loader.h"
#include "data/User.h"
#include "services/AdsManager.h"
#include "services/ServiceSettings.h"

void HomeBanner::OnCreate() {
    Singleton::OnCreate();
    Loader::OnSceneShown.AddListener(this, &HomeBanner::ShowBanner);
    User::OnAdsRemoved.AddListener(this, &HomeBanner::DestroyBanner);
}

// The settings own the text, and `useTestID` is read at each call, so a change of it reaches the
// banner with the next `CreateBanner`.
const std::string& HomeBanner::bannerUnitID() const {
    const ServiceSettings::AdUnit& units = ServiceSettings::Instance().homeBanner;
    return useTestID ? units.testUnitID : units.unitID;
}

void HomeBanner::LoadBanner() {
    if (AdsManager::HasRemovedAds()) return Log::Info("No home banner: the player has removed the ads");
    Log::Info("Load Banner");
    CreateBanner();
    _bannerView->Load("bottom");
    Log::Info("Loading banner ad ... ID : {}", bannerUnitID());
    LogEvents();
    HideBanner();
}

void HomeBanner::CreateBanner() {
    // The old view must go first, as the assignment below would drop the only reference kept here.
    DestroyBanner();
    _bannerView = service->CreateBanner(bannerUnitID());
}

void HomeBanner::DestroyBanner() {
    if (!_bannerView) return;
    Log::Info("Destroying banner view.");
    // The field is emptied before the view goes, so a repeated call stops at the check above.
    engine::Destroy(std::exchange(_bannerView, nullptr));
}

// Needs a view, as it does not check for one. Listeners belong to a single view, so each new one
// has to be given them again.
void HomeBanner::LogEvents() {
    BannerView& view = *_bannerView;
    view.loaded.AddListener(
        this, [](std::string_view response) { Log::Info("Banner view loaded an ad with response : {}", response); });
    view.loadFailed.AddListener(
        this, [](std::string_view error) { Log::Error("Banner view failed to load an ad with error : {}", error); });
    view.paid.AddListener(
        this, [](double value, std::string_view currency) { Log::Info("Banner view paid {} {}", value, currency); });
    view.impressionRecorded.AddListener(this, [] { Log::Info("Banner view recorded an impression."); });
    view.clicked.AddListener(this, [] { Log::Info("Banner view was clicked."); });
    view.fullScreenOpened.AddListener(this, [] { Log::Info("Banner view full screen content opened."); });
    view.fullScreenClosed.AddListener(this, [] { Log::Info("Banner view full screen content closed."); });
}

void HomeBanner::ShowBanner() {
    Log::Info("Show Home Banner");
    if (_bannerView) _bannerView->SetShown(true);
    AdsManager::Instance()->HideBanner();
}

void HomeBanner::HideBanner() {
    Log::Info("Hide Home Banner");
    if (_bannerView) _bannerView->SetShown(false);
    AdsManager::Instance()->ShowBanner();
}
