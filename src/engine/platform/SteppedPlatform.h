#pragma once

#include <vector>

#include "engine/platform/Platform.h"

namespace engine {

/// A device for tests and scripted runs: its clock moves only when told to, and it records what is asked of it.
class SteppedPlatform : public Platform {
public:
    LocalTime Now() const override { return now; }
    std::string DeviceID() const override { return "stepped-device"; }
    std::string LocaleCountry() const override { return country; }
    bool NetworkReachable() const override { return online; }
    void OpenUrl(const std::string& address) override { openedUrls.push_back(address); }
    void Rumble(float /*strength*/, float /*seconds*/) override { ++rumbles; }
    void SetTextInput(bool wanted) override { textInput = wanted; }

    void Advance(double seconds) { now += std::chrono::round<Ticks>(std::chrono::duration<double>(seconds)); }

    LocalTime now = std::chrono::local_days(std::chrono::year(2026) / 3 / 2) + std::chrono::hours(10);
    std::string country;
    bool online = true;
    std::vector<std::string> openedUrls;
    int rumbles = 0;
    bool textInput = false;
};

}  // namespace engine
