/*
 * Turns the settings file into one checked object that the services share. `Instance` hands it
 * out, and the constructor reads each entry into its member, with small readers for the advert
 * units and the packs. A new setting has to be added both to the initialisers and to the list of
 * permitted keys.
 */
#include "services/ServiceSettings.h"

#include "data/DesignerAsset.h"
#include "data/ItemType.h"
#include "data/Records.h"

namespace {

ServiceSettings::AdUnit ReadAdUnit(const Json& entry) {
    entry.AllowOnly({"unitID", "testUnitID"});
    return {entry["unitID"].As<std::string>(), entry["testUnitID"].As<std::string>()};
}

IAPPack ReadPack(const Json& entry) {
    entry.AllowOnly({"skuID", "defaul_USD", "title"});
    const auto id = EnumUtil::Read<ItemID>(entry["skuID"]);
    // `ItemID` names more than store packs, so a valid name is not enough here.
    if (!ItemType::IsIapPack(id)) entry["skuID"].Fail("expected a store pack");
    return {id, entry["defaul_USD"].As<float>(), entry["title"].As<std::string>()};
}

}  // namespace

const ServiceSettings& ServiceSettings::Instance() {
    return DesignerAsset<ServiceSettings>("settings");
}

// Members are initialised in the order in which the header declares them. The two entries read
// with `Get` may be left out and then count as "local".
ServiceSettings::ServiceSettings(const Json& file)
    : packageID(file["packageID"].As<std::string>()),
      appKey(file["appKey"].As<std::string>()),
      mobileAdsAppID(file["mobileAdsAppID"].As<std::string>()),
      appOpenAd(ReadAdUnit(file["appOpenAd"])),
      homeBanner(ReadAdUnit(file["homeBanner"])),
      timeBeforeAds(file["timeBeforeAds"].As<float>()),
      privacyPolicyURL(file["privacyPolicyURL"].As<std::string>()),
      termsOfUseURL(file["termsOfUseURL"].As<std::string>()),
      connectivityProbeURL(file.Get<std::string>("connectivityProbeURL", "local")),
      geolocationURL(file.Get<std::string>("geolocationURL", "local")),
      packs(Records::ReadList(file, "packs", ReadPack)) {
    file.AllowOnly({"packageID", "appKey", "mobileAdsAppID", "appOpenAd", "homeBanner", "timeBeforeAds",
                    "privacyPolicyURL", "termsOfUseURL", "connectivityProbeURL", "geolocationURL", "packs"});
    // Zero is refused as well as a negative number.
    if (timeBeforeAds <= 0) file["timeBeforeAds"].Fail("expected a number above 0");
}
