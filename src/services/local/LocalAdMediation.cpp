/*
 * Plays the part of an advert service inside the game, with cards and a strip for adverts and
 * `StandIn::answers` deciding how each request ends. Videos and interstitials run as routines that
 * share `card_`: `Open` puts the card up and reports it, the routine waits for the player or the
 * automatic answer, then removes the card and invokes `closed`. The banner has no routine; its
 * flags in `banner_` decide whether the strip is there.
 */
#include "services/local/LocalAdMediation.h"

#include "engine/Engine.h"
#include "services/local/AdCard.h"

using StandIn::AnswerLater, StandIn::answers;

namespace {

constexpr float VideoSeconds = 3;
constexpr float InterstitialSeconds = 1;
constexpr Wait ShowThatItPaid{0.7f, true};

}  // namespace

void LocalAdMediation::Start(const Setup& /*setup*/) {
    AnswerLater(*this, [this] {
        started_ = true;
        OnStarted.Invoke();
    });
}

void LocalAdMediation::ValidateIntegration() {
    Log::Info("{} is a stand-in: its adverts are part of the game", name());
}

bool LocalAdMediation::IsRewardedVideoAvailable() const {
    return started_ && answers().online && answers().video != StandIn::Answers::Video::Unavailable;
}

void LocalAdMediation::ShowRewardedVideo(std::string_view placement) {
    // A second request during a video is dropped without an event. The placement is copied, as the
    // routine outlives the view passed in.
    if (!std::exchange(videoUnderWay_, true)) StartRoutine(PlayVideo(std::string(placement)));
}

Routine LocalAdMediation::PlayVideo(std::string placement) {
    co_yield Open("VideoCard", VideoSeconds, &video, placement);
    if (answers().automatic) {
        // Read before the wait, so a change of the answers while the video plays does not alter
        // its outcome.
        const bool complete = answers().video == StandIn::Answers::Video::Complete;
        co_yield WatchBriefly();
        if (complete) videoRewarded.Invoke(placement);
    } else {
        while (card_->counting() && !card_->dismissed()) co_yield NextFrame;
        // Closing the card before the countdown ends forfeits the reward.
        if (!card_->dismissed()) {
            videoRewarded.Invoke(placement);
            co_yield ShowThatItPaid;
        }
    }
    engine::Destroy(card_);
    // Cleared before `closed` is invoked, so a listener can ask for the next video at once.
    videoUnderWay_ = false;
    video.closed.Invoke(placement);
}

void LocalAdMediation::LoadInterstitial() {
    AnswerLater(*this, [this] {
        // The answers are read when the reply is due, not when the load was asked for.
        interstitialLoaded_ = answers().online;
        if (!interstitialLoaded_) interstitial.loadFailed.Invoke(StandIn::OfflineError);
    });
}

bool LocalAdMediation::IsInterstitialReady() const {
    return interstitialLoaded_ && answers().online;
}

void LocalAdMediation::ShowInterstitial(std::string_view placement) {
    // Showing uses up the loaded interstitial, so each one needs a load of its own.
    if (std::exchange(interstitialLoaded_, false)) {
        StartRoutine(PlayInterstitial(std::string(placement)));
    } else {
        AnswerLater(*this, [this] { interstitial.showFailed.Invoke("None is loaded"); });
    }
}

Routine LocalAdMediation::PlayInterstitial(std::string placement) {
    co_yield Open("InterstitialCard", InterstitialSeconds, &interstitial, placement);
    while (!card_->dismissed() && !answers().automatic) co_yield NextFrame;
    // Reached without a dismissal only when the answers are automatic. Otherwise the card stays
    // until the player closes it, even after the countdown.
    if (!card_->dismissed()) co_yield WatchBriefly();
    engine::Destroy(card_);
    interstitial.closed.Invoke(placement);
}

Routine LocalAdMediation::Open(std::string_view cardName, float seconds, FullScreenEvents* events,
                               std::string placement) {
    while (card_) co_yield NextFrame;
    // The card is up at once, so that no second tap reaches the button that asked for it.
    card_ = StandIn::Present(cardName, *this).Get<AdCard>();
    card_->StartCountdown(seconds);
    // The card is drawn for a frame before anyone hears that it has opened.
    co_yield NextFrame;
    events->opened.Invoke(placement);
    // The address of the events tells the two kinds apart, so callers must pass the member itself.
    ReportImpression(events == &video ? "rewarded_video" : "interstitial", placement);
}

// Stays on while the game is paused, so an automatic advert does not end in the background.
Routine LocalAdMediation::WatchBriefly() {
    co_yield StandIn::Moment;
    while (paused_) co_yield NextFrame;
}

void LocalAdMediation::LoadBanner() {
    AnswerLater(*this, [this] {
        if (!answers().online) return bannerLoadFailed.Invoke(StandIn::OfflineError);
        // Set before the event, so a listener that calls `SetBannerShown(true)` gets the strip
        // straight away; the refresh below then finds it in place.
        banner_.loaded = true;
        bannerLoaded.Invoke(name());
        RefreshBanner();
    });
}

void LocalAdMediation::SetBannerShown(bool shown) {
    // May be set before the load has ended: the strip then appears when the load succeeds.
    banner_.wanted = shown;
    RefreshBanner();
}

void LocalAdMediation::RefreshBanner() {
    // Only a strip that has just appeared counts, so asking twice for a visible banner reports one
    // impression.
    if (banner_.Refresh(*this)) AnswerLater(*this, [this] { ReportImpression("banner", "DefaultBanner"); });
}

void LocalAdMediation::ReportImpression(std::string_view adUnit, std::string_view placement) {
    OnImpression.Invoke({.adNetwork = "toy_shop",
                         .adUnit = std::string(adUnit),
                         .instanceName = "stand_in",
                         .placement = std::string(placement),
                         .country = Engine::Get().platform().LocaleCountry(),
                         .allData = fmt::format("adUnit={} placement={}", adUnit, placement)});
}
