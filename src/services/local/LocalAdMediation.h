#pragma once

#include <string>

#include "services/local/BannerSlot.h"
#include "services/providers/AdMediation.h"

class AdCard;

/// Shows the game's own pretend adverts, one card at a time. They earn nothing.
class LocalAdMediation : public AdMediation {
public:
    std::string_view name() const override { return "Paper Kite"; }
    int attributionCode() const override { return 2; }

    void Start(const Setup& setup) override;
    void ValidateIntegration() override;
    void SetApplicationPaused(bool paused) override { paused_ = paused; }

    bool IsRewardedVideoAvailable() const override;
    /// A video that is under way serves a second request too.
    void ShowRewardedVideo(std::string_view placement) override;

    void LoadInterstitial() override;
    bool IsInterstitialReady() const override;
    void ShowInterstitial(std::string_view placement) override;

    void LoadBanner() override;
    void SetBannerShown(bool shown) override;

private:
    Routine PlayVideo(std::string placement);
    Routine PlayInterstitial(std::string placement);
    /// Waits for the screen to be free, puts the card up, and reports that.
    Routine Open(std::string_view cardName, float seconds, FullScreenEvents* events, std::string placement);
    /// In place of the player.
    Routine WatchBriefly();
    void RefreshBanner();
    void ReportImpression(std::string_view adUnit, std::string_view placement);

    bool started_ = false;
    bool paused_ = false;
    bool videoUnderWay_ = false;
    bool interstitialLoaded_ = false;
    Ref<AdCard> card_;
    BannerSlot banner_;
};
