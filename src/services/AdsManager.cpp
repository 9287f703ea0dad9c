/*
 * Runs banners, interstitials and rewarded videos through one mediation service. Init subscribes
 * and starts the service; its completion event then hooks the handlers of each kind and requests
 * the first banner and interstitial. A show request stores the caller's actions and raises the
 * flag of its kind, and a later event from the service decides which action runs. Interstitials
 * and videos share one pause flag and one time of the last ad, which spaces out interstitials
 * only.
 */
#include "services/AdsManager.h"

#include <cctype>

#include "content/AudioAssistant.h"
#include "core/BaseScene.h"
#include "core/popup/PopupNotice.h"
#include "core/util/Waits.h"
#include "data/DataPersistent.h"
#include "data/User.h"
#include "services/AnalyticsManager.h"

namespace MyGame {
namespace {

using enum Log::Level;

constexpr float RetrySeconds = 3;
// The counts at which the milestones are sent: each is one less than its event's name says.
constexpr int VideoMilestone = 5;
constexpr int InterstitialMilestone = 7;

/// Takes a copy, because the action may make a request that replaces the stored one.
void Run(AdsManager::Action action) {
    if (action) action();
}

/// A video's reward, and all that it writes, reach the disk as one change.
void Reward(AdsManager::Action action) {
    const auto together = DataPersistent::SaveTogether();
    Run(std::move(action));
}

/// Adds one to the counter and answers the new count.
int Count(ItemID counter) {
    User::Instance().Add(counter, 1);
    return User::Instance()[counter];
}

// Lowers the letters and puts `separator` in place of each space: "My Ads" with "_" gives
// "my_ads". The letters are read as unsigned because std::tolower is undefined for negative
// values.
std::string LowerCase(std::string_view words, std::string_view separator) {
    std::string joined;
    for (const unsigned char letter : words) {
        if (letter == ' ') {
            joined += separator;
        } else {
            joined += static_cast<char>(std::tolower(letter));
        }
    }
    return joined;
}

}  // namespace

bool AdsManager::IsSpamAds() {
    return !HasRemovedAds() && User::Instance()[ItemID::IAP_Count] <= 0;
}

bool AdsManager::HasRemovedAds() {
    return User::Instance()[ItemID::RemoveAds] > 0;
}

void AdsManager::ShowRetry() {
    PopupNotice::Show("RETRY", "Video Ads not available");
}

void AdsManager::Init() {
    using enum AdMediation::AdKind;
    // Subscribed before Start, so that an event raised during that call is not missed.
    service->OnStarted.AddListener(this, &AdsManager::SdkInitializationCompletedEvent);
    service->OnImpression.AddListener(this, &AdsManager::ImpressionSuccessEvent);
    service->Start({.consent = User::Instance()[ItemID::AdsConsent] == 1,
                    .appKey = appKey,
                    .kinds = {RewardedVideo, Interstitial, Banner},
                    .adQuality = true,
                    .trackNetworkState = true,
                    .clientSideCallbacks = true,
                    .adapterDebugging = false});
    Scenes::OnActiveSceneChanged.AddListener(this, &AdsManager::OnActiveSceneChange);
}

void AdsManager::SdkInitializationCompletedEvent() {
    service->ValidateIntegration();
    InitializeBannerAds();
    InitializeInterstitialAds();
    InitializeRewardedAds();
}

// The listener keeps `label` as a view, so pass a string literal or other text that outlives the
// subscription.
void AdsManager::Hook(AdMediation::AdEvent& event, Log::Level level, std::string_view label, Action handler) {
    event.AddListener(this, [level, label, handler = std::move(handler)](std::string_view description) {
        if (level == Error) {
            Log::Error("{}: {}", label, description);
        } else {
            Log::Info("{}: {}", label, description);
        }
        if (handler) handler();
    });
}

// Looks once a frame whether the fetch is done. Until then, or for the whole run if it never is,
// the defaults in the header stay in force.
Routine AdsManager::AdoptRemotePacing() {
    while (!AnalyticsManager::Instance()->remote().FetchDone) co_yield NextFrame;
    const RemoteConfig& remote = AnalyticsManager::Instance()->remote();
    interCooldown = remote.GetTimeShowInter();
    interFromLevel = remote.GetInterFromLevel();
}

// The banner

void AdsManager::InitializeBannerAds() {
    if (!IsSpamAds()) return;
    Hook(service->bannerLoaded, Info, "[Banner] Loaded", [this] { ShowBanner(); });
    Hook(service->bannerLoadFailed, Error, "[Banner] LoadFailed", [this] { LoadBanner(RetrySeconds); });
    LoadBanner(0);
}

Routine AdsManager::IE_LoadBanner(float delay) {
    if (delay > 0) co_yield WaitCache::Get(delay);
    service->LoadBanner();
}

void AdsManager::ShowBanner() {
    if (IsSpamAds()) service->SetBannerShown(true);
}

// Interstitials

void AdsManager::InitializeInterstitialAds() {
    if (!IsSpamAds()) return;
    AdMediation::FullScreenEvents& events = service->interstitial;
    // With no request waiting both stored actions are empty, so a failed load then does no more
    // than schedule the next one.
    Hook(events.loadFailed, Error, "[Inter] LoadFailed", [this] { AnswerInterstitial(false, RetrySeconds); });
    Hook(events.showFailed, Error, "[Inter] ShowFailed", [this] { OnInterstitialEnded(false); });
    Hook(events.opened, Info, "[Inter] Opened", [this] { OnAdOpened(isInterShowing); });
    Hook(events.closed, Info, "[Inter] Closed", [this] { OnInterstitialEnded(true); });
    LoadInterstitial(0);
}

Routine AdsManager::IE_LoadInter(float delay) {
    if (delay > 0) co_yield WaitCache::Get(delay);
    service->LoadInterstitial();
}

// A request passes three gates in turn: purchases and level, cooldown, then a loaded ad. With a
// cooldown of 30 and the last ad at 100, a request at 120 has waited 20 and is refused, while one
// at 130 passes. The time of the last ad starts at 0, so the cooldown applies before the first ad
// too. A refused request runs its own callbackFail directly and stores nothing.
bool AdsManager::TryToShowInterstitial(std::string_view placement, Action callbackSuccess, Action callbackFail) {
    adLocation = placement;
    const bool allowed = IsSpamAds() && User::Instance()[ItemID::PlayingLevel] >= interFromLevel;
    if (allowed) {
        isInterShowing = false;
        callbackInterSuccess = callbackInterFail = nullptr;
    }
    if (!allowed || Time::time() - lastTimeShowAds + Time::Tolerance < interCooldown || !IsLoadInter()) {
        Run(std::move(callbackFail));
        return false;
    }

    // Counted only for a request that goes on to the service. The test is for equality, so the
    // event goes out once as the count climbs past 7.
    if (Count(ItemID::interCount) == InterstitialMilestone) AnalyticsManager::Instance()->inter_reach_8_show();
    // The actions and the flag are set before the service is called, since it may report a failure
    // within the call.
    callbackInterSuccess = std::move(callbackSuccess);
    callbackInterFail = std::move(callbackFail);
    isInterShowing = true;
    service->ShowInterstitial(adLocation);
    AnalyticsManager::Instance()->Interstitial_show(adLocation);
    return true;
}

// The flag goes down before the answer runs, because the action may ask for another ad, whose flag
// would otherwise be cleared. A failed show restarts the cooldown too, so the next attempt waits
// the full interval.
void AdsManager::OnInterstitialEnded(bool shown) {
    isInterShowing = false;
    RestartCooldown();
    AnswerInterstitial(shown, 0);
    if (shown) ResumeGame();
}

void AdsManager::AnswerInterstitial(bool success, float reloadDelay) {
    LoadInterstitial(reloadDelay);
    // Taken out and cleared first: an action that requests another interstitial stores new ones,
    // which clearing afterwards would wipe.
    Action answer = std::move(success ? callbackInterSuccess : callbackInterFail);
    callbackInterSuccess = callbackInterFail = nullptr;
    Run(std::move(answer));
}

// Rewarded videos

void AdsManager::InitializeRewardedAds() {
    // Hooked for paying players too. Nothing here requests or retries a load; ShowVideoReward only
    // asks the service whether a video is available.
    AdMediation::FullScreenEvents& events = service->video;
    Hook(events.loadFailed, Error, "[Video] LoadFailed");
    Hook(events.showFailed, Error, "[Video] ShowFailed", [this] { OnVideoShowFailed(); });
    Hook(events.opened, Info, "[Video] Opened", [this] { OnAdOpened(isRewardShowing); });
    Hook(events.closed, Info, "[Video] Closed", [this] { OnVideoClosed(); });
    Hook(service->videoRewarded, Info, "[Video] Rewarded", [this] { isRewardSuccess = true; });
    Hook(service->videoClicked, Info, "[Video] Clicked", [this] { RestartCooldown(); });
}

void AdsManager::ShowVideoReward(AdLocation loc, Action successAction, Action failAction) {
    // The cheat pays at once, without a video, a count or an event, and failAction is dropped.
    if (User::Instance()[ItemID::cheatAds] > 0) return Reward(std::move(successAction));

    isRewardSuccess = isRewardShowing = false;
    OnRewardSuccess = std::move(successAction);
    OnRewardFail = std::move(failAction);
    rewardedLoc = loc;
    if (!service->IsRewardedVideoAvailable()) return Run(OnRewardFail);

    isRewardShowing = true;
    service->ShowRewardedVideo(EnumUtil::Name(rewardedLoc));
    AnalyticsManager::Instance()->rewarded_video_show(rewardedLoc);
    if (Count(ItemID::rewardVideoCount) == VideoMilestone) AnalyticsManager::Instance()->rv_reach_6_show();
}

// The flag set by the Rewarded event picks the action, which runs before the game resumes.
void AdsManager::OnVideoClosed() {
    RestartCooldown();
    isRewardShowing = false;
    if (isRewardSuccess) {
        rewardedLoc = AdLocation::None;
        Reward(OnRewardSuccess);
        AudioAssistant::PlaySound("Rewarded");
    } else {
        Run(OnRewardFail);
    }
    ResumeGame();
}

// Unlike a failed interstitial, this leaves the cooldown alone.
void AdsManager::OnVideoShowFailed() {
    isRewardShowing = false;
    Run(OnRewardFail);
    ResumeGame();
}

// Only the video's actions go; those of an interstitial are kept until its event or the next
// allowed request.
void AdsManager::OnActiveSceneChange() {
    OnRewardSuccess = OnRewardFail = nullptr;
    rewardedLoc = AdLocation::None;
}

// Game time

void AdsManager::RestartCooldown() {
    lastTimeShowAds = Time::time();
}

void AdsManager::OnAdOpened(bool& isShowing) {
    isShowing = true;
    RestartCooldown();
    PauseGame();
}

void AdsManager::PauseGame() {
    // A flag, not a counter: however often the game was paused, one ResumeGame undoes it.
    if (std::exchange(isPause, true)) return;
    Log::Error("Pause");
    Time::SetTimeScale(0);
}

void AdsManager::ResumeGame() {
    // Without a pause to undo, the time scale is left alone, so handlers may call this after an ad
    // that never opened. The scene is asked for its scale now, since the right one may have
    // changed during the ad.
    if (!std::exchange(isPause, false)) return;
    Log::Error("Resume");
    const BaseScene* scene = BaseScene::Instance();
    Time::SetTimeScale(scene ? scene->ProperTimeScale() : 1);
}

void AdsManager::OnAppPause(bool paused) {
    Log::Info("OnApplicationPause = {}", paused);
    service->SetApplicationPaused(paused);
}

// Revenue

void AdsManager::ImpressionSuccessEvent(const AdMediation::Impression& impression) {
    Log::Info("Impression: {} from {}, worth {} USD", impression.adUnit, impression.adNetwork, impression.revenue);
    Log::Info("Impression data: {}", impression.allData);
    if (!impression.adNetwork.empty()) SendEventRealtime(impression);
}

// Straight to the services, so that revenue counts even before analytics has started.
void AdsManager::SendEventRealtime(const AdMediation::Impression& impression) {
    const AnalyticsManager& reports = *AnalyticsManager::Instance();
    const std::string platform = LowerCase(service->name(), "_");
    const Analytics::Parameters parameters{
        {"ad_platform", platform},
        {"ad_source", impression.adNetwork},
        {"ad_unit_name", impression.adUnit},
        {"currency", "USD"},
        {"value", impression.revenue},
        {"placement", impression.placement},
        {"country_code", impression.country},
        {"ad_format", impression.instanceName},
    };
    reports.analytics->LogEvent("ad_Impression_" + LowerCase(service->name(), ""), parameters);
    reports.attribution->LogAdRevenue({.monetizationNetwork = impression.adNetwork,
                                       .mediationNetwork = service->attributionCode(),
                                       .revenue = impression.revenue,
                                       .currency = "USD",
                                       .details = {{"country", impression.country},
                                                   {"ad_unit", impression.adUnit},
                                                   {"ad_type", impression.instanceName},
                                                   {"placement", impression.placement},
                                                   {"ecpm_payload", impression.encryptedCPM}}});
}

}  // namespace MyGame
