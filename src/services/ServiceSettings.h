#pragma once

#include <string>
#include <vector>

#include "core/Prelude.h"
#include "data/ItemID.h"

struct IAPPack {
    ItemID skuID = ItemID::None;
    float defaul_USD = 0;  ///< The price to show while the store cannot give one.
    std::string title;     ///< What the stand-in store calls it.
};

/// The contents of `data/settings.json`, which docs/services.md describes.
struct ServiceSettings {
    struct AdUnit {
        std::string unitID;
        std::string testUnitID;
    };

    static const ServiceSettings& Instance();
    explicit ServiceSettings(const Json& file);

    std::string packageID;
    std::string appKey;  ///< Never to be logged.
    std::string mobileAdsAppID;
    AdUnit appOpenAd;
    AdUnit homeBanner;
    float timeBeforeAds;  ///< Seconds.
    // Web pages that the consent screen links to.
    std::string privacyPolicyURL;
    std::string termsOfUseURL;
    /// What the defend mode asks before a battle when the remote values want it; "local" asks no one.
    std::string connectivityProbeURL;
    /// Where the player's country is asked, once a profile; "local" takes the device's locale and asks no one.
    std::string geolocationURL;
    std::vector<IAPPack> packs;
};
