#pragma once

#include <filesystem>

#include "engine/platform/Platform.h"

namespace engine {

/// The real device.
class DesktopPlatform : public Platform {
public:
    /// `applicationID` is a short name without blanks, such as the program's.
    explicit DesktopPlatform(std::string applicationID) : applicationID_(std::move(applicationID)) {}

    /// Where the running program lies, whatever the working directory.
    static std::filesystem::path ProgramFolder();
    /// The application's folder among the user's data. Throws `std::runtime_error` when there can be none.
    std::filesystem::path UserDataFolder() const;

    LocalTime Now() const override;
    std::string DeviceID() const override;
    std::string LocaleCountry() const override;
    bool NetworkReachable() const override;
    void OpenUrl(const std::string& address) override;
    void Rumble(float strength, float seconds) override;
    void SetTextInput(bool wanted) override;

private:
    std::string applicationID_;
};

}  // namespace engine
