#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace engine {

/// Units of 100 nanoseconds.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
/// What the clock on the wall shows, in the device's time zone.
using LocalTime = std::chrono::local_time<Ticks>;

/// What the game asks of the device. Tests and the playtest driver supply their own, so that a run repeats exactly.
class Platform {
public:
    virtual ~Platform() = default;

    virtual LocalTime Now() const = 0;
    /// Stable for this device and this game, and of no use to anyone else.
    virtual std::string DeviceID() const = 0;
    /// The two-letter country of the user's locale, or empty.
    virtual std::string LocaleCountry() const = 0;
    /// Whether any network is up. Nothing is sent to find out.
    virtual bool NetworkReachable() const = 0;

    /// Hands a web address to the user's browser.
    virtual void OpenUrl(const std::string& address) = 0;
    /// `strength` from 0 to 1. Nothing happens without a device that can.
    virtual void Rumble(float strength, float seconds) = 0;
    /// Asks for typed text, with an on-screen keyboard where there is one.
    virtual void SetTextInput(bool wanted) = 0;
};

}  // namespace engine
