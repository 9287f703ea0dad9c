/*
 * Plays the part of an ad service with pretend ads, which are components on child nodes of the
 * service. Loads answer through AnswerLater, so a result never comes within the request. Each ad
 * holds a reference to the service and notes there that it has appeared. Being offline fails a
 * load, but does not stop an app-open ad that has already loaded.
 */
#include "services/local/LocalMobileAds.h"

#include "services/local/AdCard.h"
#include "services/local/BannerSlot.h"

using StandIn::AnswerLater, StandIn::answers;

namespace {

/// Long enough for the title picture to be seen before the first ad covers it.
constexpr float LoadSeconds = 2;
constexpr float AppOpenSeconds = 2;

class LocalAppOpenAd : public AppOpenAd {
public:
    bool CanShow() const override { return !used_; }
    void Show() override {
        // Marked as used before the routine starts, so a second Show does nothing and CanShow
        // turns false at once.
        if (!std::exchange(used_, true)) StartRoutine(Play());
    }

    Ref<LocalMobileAds> service;  ///< Notes what it shows.

private:
    Routine Play() {
        // A script cannot tell when this ad comes, so for scripts it covers nothing.
        const Ref<AdCard> card = answers().automatic ? nullptr : StandIn::Present("AppOpenCard", *this).Get<AdCard>();
        if (card) card->StartCountdown(AppOpenSeconds);
        // Keeps `opened` from being raised within the call to Show.
        co_yield NextFrame;
        if (service) service->Note("app-open");
        opened.Invoke();
        while (card && card->counting()) co_yield NextFrame;
        engine::Destroy(card);
        // With automatic answers there is no card to wait for, so this follows `opened` in the
        // same frame.
        closed.Invoke();
    }

    bool used_ = false;
};

class LocalBannerView : public BannerView {
public:
    void Load(std::string_view /*collapsible*/) override {
        AnswerLater(*this, [this] {
            if (!answers().online) return loadFailed.Invoke(StandIn::OfflineError);
            slot_.loaded = true;
            loaded.Invoke("a stand-in advert");
            // Passes on the latest wish, since SetShown may have been called while the load was
            // pending.
            SetShown(slot_.wanted);
        });
    }

    void SetShown(bool shown) override {
        slot_.wanted = shown;
        // Unless Refresh returns true, nothing is noted and no impression or payment is reported.
        if (!slot_.Refresh(*this)) return;
        if (service) service->Note("home-banner");
        AnswerLater(*this, [this] {
            impressionRecorded.Invoke();
            paid.Invoke(0, "USD");
        });
    }

    Ref<LocalMobileAds> service;  ///< Notes what it shows.

private:
    BannerSlot slot_{.wanted = true};
};

}  // namespace

void LocalMobileAds::Initialize(std::string_view /*appID*/) {
    AnswerLater(*this, [this] { OnInitialized.Invoke(); });
}

void LocalMobileAds::LoadAppOpenAd(std::string_view /*unitID*/, Orientation /*orientation*/, LoadCallback done) {
    Note("app-open-load");
    const auto answer = [this, done = std::move(done)] {
        if (!answers().online) return done(nullptr, StandIn::OfflineError);
        LocalAppOpenAd& ad = node().AddChild("AppOpenAd").Add<LocalAppOpenAd>();
        // Set before `done` runs, because the receiver may show the ad right there.
        ad.service = *this;
        done(ad, {});
    };
    AnswerLater(*this, answer, LoadSeconds);
}

BannerView& LocalMobileAds::CreateBanner(std::string_view /*unitID*/) {
    LocalBannerView& banner = node().AddChild("BannerView").Add<LocalBannerView>();
    banner.service = *this;
    return banner;
}

void LocalMobileAds::OnAppPause(bool paused) {
    AnswerLater(*this,
                [this, paused] { OnAppStateChanged.Invoke(paused ? AppState::Background : AppState::Foreground); });
}
