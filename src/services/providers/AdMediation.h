#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Prelude.h"

/// The service behind rewarded videos, interstitials and the battle's banner. Like every provider, it raises its events
/// on the main thread, and never within the call that asked for them.
class AdMediation : public Component {
public:
    enum class AdKind { RewardedVideo, Interstitial, Banner };

    struct Setup {
        bool consent = false;
        std::string appKey;  ///< Never to be logged.
        std::vector<AdKind> kinds;
        bool adQuality = false;  ///< Also start that module, with the same key.
        bool trackNetworkState = false;
        bool clientSideCallbacks = false;
        bool adapterDebugging = false;
    };

    struct Impression {
        std::string adNetwork;
        std::string adUnit;
        std::string instanceName;
        std::string placement;
        std::string country;
        double revenue = 0;  ///< US dollars; 0 when the service names none.
        std::string encryptedCPM;
        std::string allData;  ///< The record as the service sent it.
    };

    /// Carries the service's description of the ad or of the error.
    using AdEvent = Event<std::string_view>;
    struct FullScreenEvents {
        AdEvent loadFailed;
        AdEvent showFailed;
        AdEvent opened;
        AdEvent closed;
    };

    /// In words, such as "Paper Kite". The impression event is named after it.
    virtual std::string_view name() const = 0;
    /// The number by which the attribution service knows this one.
    virtual int attributionCode() const = 0;

    virtual void Start(const Setup& setup) = 0;
    virtual void ValidateIntegration() = 0;
    virtual void SetApplicationPaused(bool paused) = 0;

    /// The service loads these by itself.
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo(std::string_view placement) = 0;

    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial(std::string_view placement) = 0;

    /// Of the adaptive standard size, at the bottom of the screen.
    virtual void LoadBanner() = 0;
    virtual void SetBannerShown(bool shown) = 0;

    Event<> OnStarted;
    Event<const Impression&> OnImpression;
    FullScreenEvents video;
    AdEvent videoRewarded;
    AdEvent videoClicked;
    FullScreenEvents interstitial;
    AdEvent bannerLoaded;
    AdEvent bannerLoadFailed;
};
