#pragma once

#include <string>

#include "core/Singleton.h"
#include "services/providers/MobileAds.h"

/// The banner between battles, which takes turns with that of `AdsManager`. It comes by itself when the loader uncovers
/// a scene; a battle hides it. Ad removal ends it for good, any other purchase leaves it.
class HomeBanner : public Singleton<HomeBanner> {
public:
    /// Leaves it hidden. A load that fails is not tried again, and after ad removal none is made.
    void LoadBanner();
    void CreateBanner();
    void DestroyBanner();
    void ShowBanner();
    void HideBanner();

    Ref<MobileAds> service;
    bool useTestID = false;

protected:
    void OnCreate() override;

private:
    const std::string& bannerUnitID() const;
    void LogEvents();

    Ref<BannerView> _bannerView;
};
