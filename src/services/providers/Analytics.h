#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/Prelude.h"

/// The service that collects events and user properties.
class Analytics : public Component {
public:
    struct Parameter {
        std::string_view name;
        std::variant<std::int64_t, double, std::string_view> value;
    };
    /// Valid only during the call that they are passed to.
    using Parameters = std::vector<Parameter>;

    /// A provider may report other codes too.
    enum class DependencyStatus { Available = 0, UnavailableOther = 7 };

    // The service's own standard names.
    virtual std::string_view loginEvent() const = 0;
    virtual std::string_view signUpMethodProperty() const = 0;

    virtual void CheckAndFixDependencies() = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetUserID(std::string_view id) = 0;
    virtual void SetSessionTimeout(std::chrono::minutes timeout) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
    virtual void LogEvent(std::string_view name, const Parameters& parameters) = 0;

    Event<DependencyStatus> OnDependenciesChecked;
};
