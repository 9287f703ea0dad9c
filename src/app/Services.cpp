/*
 * Builds the service layer in two steps: first the providers, then the managers that use them.
 * Each provider is held through its interface, so the managers below depend on no concrete class.
 * The values that differ by configuration, such as the app key and the packs, come from
 * ServiceSettings.
 */
#include "app/Services.h"

#include "screens/packs/PackGrants.h"
#include "services/AdsManager.h"
#include "services/AnalyticsManager.h"
#include "services/AppOpenAdLauncher.h"
#include "services/BuyManager.h"
#include "services/FlagManager.h"
#include "services/HomeBanner.h"
#include "services/InAppManager.h"
#include "services/ServiceSettings.h"
#include "services/VibrateManager.h"
#include "services/local/LocalAdMediation.h"
#include "services/local/LocalAnalytics.h"
#include "services/local/LocalAttribution.h"
#include "services/local/LocalHaptics.h"
#include "services/local/LocalMobileAds.h"
#include "services/local/LocalRemoteValues.h"
#include "services/local/LocalStore.h"
#include "templates/Templates.h"

void BuildServices(Node& parent) {
    const ServiceSettings& settings = ServiceSettings::Instance();

    // To use a real service, name its class here.
    Node& providers = parent.AddChild("Providers");
    // The reference has the interface's type, so replacing the class named in Add leaves the
    // wiring below unchanged.
    AdMediation& mediation = providers.AddChild("AdMediation").Add<LocalAdMediation>();
    MobileAds& mobileAds = providers.AddChild("MobileAds").Add<LocalMobileAds>();
    Store& store = providers.Add<LocalStore>(settings.packs);
    Analytics& analytics = providers.Add<LocalAnalytics>();
    Attribution& attribution = providers.Add<LocalAttribution>();
    RemoteValues& remoteValues = providers.Add<LocalRemoteValues>();
    Haptics& haptics = providers.Add<LocalHaptics>();

    Node& managers = parent.AddChild("Services");
    auto& reports = managers.Add<AnalyticsManager>();
    reports.analytics = analytics;
    reports.attribution = attribution;
    reports.remoteValues = remoteValues;

    auto& ads = managers.Add<AdsManager>();
    ads.service = mediation;
    ads.appKey = settings.appKey;
    ads.timeBeforeAds = settings.timeBeforeAds;
    BuildPreAdCountdown(ads);

    auto& purchases = managers.Add<InAppManager>();
    purchases.store = store;
    // The store above was built from the same list, so the packs on sale and the packs that
    // InAppManager knows agree.
    purchases.packs = settings.packs;
    // These are static, so they belong to the class and not to this instance. They connect
    // purchases to the pack code.
    InAppManager::grantContents = PackGrants::GrantContents;
    InAppManager::defaultContents = PackGrants::DefaultContents;

    managers.Add<BuyManager>();
    // The banner and the app-open ad share one MobileAds provider, while AdsManager works with the
    // separate mediation provider.
    managers.Add<HomeBanner>().service = mobileAds;
    managers.Add<AppOpenAdLauncher>().service = mobileAds;
    managers.Add<VibrateManager>().haptics = haptics;
    managers.Add<FlagManager>().geolocationURL = settings.geolocationURL;
}
