/*
 * Answers the platform calls through SDL, and through the operating system for local time, the
 * machine's identity and the network links. Lists and strings that the C interfaces hand over are
 * held by smart pointers, so every return path frees them. A folder that cannot be found throws;
 * the other calls make do with a fallback, a log entry or no effect.
 */
#include "engine/platform/DesktopPlatform.h"

#include <ctime>
#include <fstream>
#include <memory>

#include <SDL.h>
#include <fmt/core.h>
#include <ifaddrs.h>
#include <net/if.h>

#include "engine/base/Log.h"

namespace engine {
namespace {

template <class T>
using SdlOwned = std::unique_ptr<T, decltype(&SDL_free)>;

std::filesystem::path Folder(char* path, std::string_view what) {
    // Takes ownership before the check; a null pointer is never passed to the deleter.
    const SdlOwned<char> owned(path, SDL_free);
    if (!path) throw std::runtime_error(fmt::format("cannot find {} ({})", what, SDL_GetError()));
    return std::filesystem::path(path).parent_path();  // Drops the closing slash.
}

}  // namespace

std::filesystem::path DesktopPlatform::ProgramFolder() {
    return Folder(SDL_GetBasePath(), "the program's folder");
}

std::filesystem::path DesktopPlatform::UserDataFolder() const {
    // SDL creates this folder if it does not exist yet.
    return Folder(SDL_GetPrefPath("", applicationID_.c_str()), "a folder for saved games");
}

LocalTime DesktopPlatform::Now() const {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // `tm_gmtoff` is the offset from UTC in seconds, daylight saving included: at two hours ahead,
    // 10:00 UTC plus 7200 gives 12:00. The fraction of a second comes from `now`, as `time_t` has
    // none.
    return LocalTime(std::chrono::floor<Ticks>(now.time_since_epoch()) + std::chrono::seconds(local.tm_gmtoff));
}

std::string DesktopPlatform::DeviceID() const {
    std::string machine;
    // If the file cannot be read, `machine` stays empty and the ID rests on the application's name
    // alone.
    std::ifstream("/etc/machine-id") >> machine;
    return fmt::format("{:016x}", std::hash<std::string>{}(applicationID_ + machine));
}

std::string DesktopPlatform::LocaleCountry() const {
    const SdlOwned<SDL_Locale> locales(SDL_GetPreferredLocales(), SDL_free);
    // SDL lists locales by preference and ends with an entry whose language is null. A locale may
    // lack a country: after "en" alone, "de" with "AT" yields "AT".
    for (const SDL_Locale* locale = locales.get(); locale && locale->language; ++locale) {
        if (locale->country) return locale->country;
    }
    return {};
}

bool DesktopPlatform::NetworkReachable() const {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return false;
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owned(first, freeifaddrs);
    for (const ifaddrs* link = first; link; link = link->ifa_next) {
        // An interface without an address has a null `ifa_addr`, so that is tested before the
        // family.
        const bool hasAddress =
            link->ifa_addr && (link->ifa_addr->sa_family == AF_INET || link->ifa_addr->sa_family == AF_INET6);
        // Loopback runs even when offline, so it does not count. Any other running link with an
        // address is enough; no host is contacted.
        if (hasAddress && (link->ifa_flags & IFF_RUNNING) && !(link->ifa_flags & IFF_LOOPBACK)) return true;
    }
    return false;
}

void DesktopPlatform::OpenUrl(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0) Log::Error("Cannot open {}: {}", address, SDL_GetError());
}

void DesktopPlatform::Rumble(float strength, float seconds) {
    // Starts the joystick subsystem on first use; if that fails, there is simply no rumble.
    if (!SDL_WasInit(SDL_INIT_JOYSTICK) && SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) return;
    // Strength is held to 0 to 1 before scaling, so it cannot overflow 16 bits: 0.5 gives 32767.
    const auto level = static_cast<Uint16>(SDL_clamp(strength, 0, 1) * SDL_MAX_UINT16);
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        // A device stays open, since closing it would cut the pulse short.
        SDL_Joystick* device = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
        if (!device) device = SDL_JoystickOpen(index);
        if (device) SDL_JoystickRumble(device, level, level, static_cast<Uint32>(seconds * 1000));
    }
}

void DesktopPlatform::SetTextInput(bool wanted) {
    if (wanted) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

}  // namespace engine
