#pragma once

#include <functional>
#include <string_view>

#include "core/Prelude.h"
#include "core/util/EnumUtil.h"

NAMED_ENUM(AppState, Background, Foreground)

/// A loaded ad, good for one showing. Destroying its node releases it.
class AppOpenAd : public Component {
public:
    virtual bool CanShow() const = 0;
    virtual void Show() = 0;

    Event<> opened;
    Event<> closed;
    Event<std::string_view> showFailed;  ///< The error.
};

/// A banner of the standard size at the bottom of the screen. It shows once it has loaded, unless it has been hidden.
/// Destroying its node releases it.
class BannerView : public Component {
public:
    /// `collapsible` is the request's extra parameter of that name: the edge that the banner folds to.
    virtual void Load(std::string_view collapsible) = 0;
    virtual void SetShown(bool shown) = 0;

    Event<std::string_view> loaded;        ///< The service's response.
    Event<std::string_view> loadFailed;    ///< The error.
    Event<double, std::string_view> paid;  ///< A value and its currency.
    Event<> impressionRecorded;
    Event<> clicked;
    Event<> fullScreenOpened;
    Event<> fullScreenClosed;
};

/// The service behind the app-open ad and the home banner.
class MobileAds : public Component {
public:
    enum class Orientation { Portrait, Landscape };
    /// Gets the ad, or none and the error's message.
    using LoadCallback = std::function<void(Ref<AppOpenAd> ad, std::string_view error)>;

    virtual void Initialize(std::string_view appID) = 0;
    virtual void LoadAppOpenAd(std::string_view unitID, Orientation orientation, LoadCallback done) = 0;
    virtual BannerView& CreateBanner(std::string_view unitID) = 0;

    Event<> OnInitialized;
    /// The game has really left the screen or come back; a mere change of focus does not count.
    Event<AppState> OnAppStateChanged;
};
