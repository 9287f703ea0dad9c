#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/Singleton.h"
#include "data/AdLocation.h"
#include "services/providers/AdMediation.h"

namespace MyGame {

/// Shows rewarded videos, interstitials and the battle's banner, and stops game time while an ad covers the screen.
///
/// The actions that it is given may be empty and may ask for another ad. They can outlive whoever passed them, so they
/// hold `Ref`s, never `this`.
class AdsManager : public Singleton<AdsManager> {
public:
    using Action = std::function<void()>;

    /// Whether interstitials and this banner are allowed: the player has bought nothing.
    static bool IsSpamAds();
    /// The player has bought ad removal: no advert shows any more that the player did not ask for. Rewarded videos
    /// stay.
    static bool HasRemovedAds();

    void Init();

    /// One of the actions runs: at once when there is no video or the cheat is on, else when the video closes. A later
    /// request or a scene change drops both.
    void ShowVideoReward(AdLocation loc, Action successAction, Action failAction = {});
    /// The same, with a message box for a failure.
    void ShowVideoOrRetry(AdLocation loc, Action successAction) {
        ShowVideoReward(loc, std::move(successAction), ShowRetry);
    }
    /// The message box that says that there was no video.
    static void ShowRetry();
    /// False when the pacing allows none or none is ready; `callbackFail` has then run already.
    bool TryToShowInterstitial(std::string_view placement, Action callbackSuccess = {}, Action callbackFail = {});
    /// Never true for a player who had bought something before this launch: no interstitial is loaded then.
    bool IsLoadInter() const { return service->IsInterstitialReady(); }

    /// Only while `IsSpamAds`.
    void ShowBanner();
    void HideBanner() { service->SetBannerShown(false); }

    // `delay` in game time.
    void LoadInterstitial(float delay) { StartRoutine(IE_LoadInter(delay)); }
    void LoadBanner(float delay) { StartRoutine(IE_LoadBanner(delay)); }

    void PauseGame();
    /// Gives the scene its proper time scale back.
    void ResumeGame();

    Ref<AdMediation> service;
    std::string appKey;

    // The pacing of interstitials, until the remote values have been fetched.
    float interCooldown = 30;  ///< Seconds of game time since the last ad of either kind.
    int interFromLevel = 3;

    // From the request until the ad has closed or failed.
    bool isInterShowing = false;
    bool isRewardShowing = false;

    double lastTimeShowAds = 0;  ///< Game time.
    std::string adLocation;      ///< The placement of the last interstitial request.

    // The countdown before a wave's interstitial, which the defend mode runs.
    Ref<Node> beforeAds;
    float timeBeforeAds = 0;  ///< Seconds.
    Ref<Image> coolDownImg;
    Ref<Label> timeRemainText;

protected:
    void OnBegin() override { StartRoutine(AdoptRemotePacing()); }
    void OnAppPause(bool paused) override;

private:
    void SdkInitializationCompletedEvent();
    void InitializeBannerAds();
    void InitializeInterstitialAds();
    void InitializeRewardedAds();
    /// Logs the event, then runs the handler, if there is one.
    void Hook(AdMediation::AdEvent& event, Log::Level level, std::string_view label, Action handler = {});

    Routine AdoptRemotePacing();
    Routine IE_LoadInter(float delay);
    Routine IE_LoadBanner(float delay);

    void RestartCooldown();
    /// Notes that an ad has taken the screen, in the flag of its kind.
    void OnAdOpened(bool& isShowing);
    void OnVideoClosed();
    void OnVideoShowFailed();
    /// Reloads, and runs one of the two stored actions after clearing both.
    void AnswerInterstitial(bool success, float reloadDelay);
    void OnInterstitialEnded(bool shown);
    void OnActiveSceneChange();

    void ImpressionSuccessEvent(const AdMediation::Impression& impression);
    void SendEventRealtime(const AdMediation::Impression& impression);

    Action callbackInterSuccess;
    Action callbackInterFail;
    Action OnRewardSuccess;
    Action OnRewardFail;
    AdLocation rewardedLoc = AdLocation::None;
    bool isRewardSuccess = false;
    bool isPause = false;
};

}  // namespace MyGame

using MyGame::AdsManager;
