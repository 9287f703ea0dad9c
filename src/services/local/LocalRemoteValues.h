#pragma once

#include <map>

#include "services/providers/RemoteValues.h"

/// Fetches from `remote-config.json` in the data folder. Without that file a fetch succeeds and changes nothing; with a
/// malformed one it fails.
class LocalRemoteValues : public RemoteValues {
public:
    void SetDefaults(const Defaults& defaults) override;
    void Fetch(std::chrono::seconds cacheExpiry) override;
    void Activate() override;
    std::optional<std::string> Value(std::string_view key) const override;

private:
    using Table = std::map<std::string, std::string, std::less<>>;

    /// Throws `std::runtime_error`.
    Table Download() const;

    Table active_;
    Table fetched_;
};
