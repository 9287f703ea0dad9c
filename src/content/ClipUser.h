#pragma once

#include <set>
#include <string>
#include <vector>

#include "core/Prelude.h"

/// For a component that asks its object's `ContentAnimation` or `ContentSound`, the `Player`, for clips by name.
template <class Player>
class ClipUser {
public:
    virtual ~ClipUser() = default;
    virtual std::vector<std::string> ClipNames(const Player& player) const = 0;

    /// What the components beside `player` ask for, sorted and without repeats.
    static std::vector<std::string> Gather(const Player& player) {
        std::set<std::string> names;
        for (const Component& component : player.node().components()) {
            const auto* user = dynamic_cast<const ClipUser*>(&component);
            if (user) std::ranges::move(user->ClipNames(player), std::inserter(names, names.end()));
        }
        return {names.begin(), names.end()};
    }
};
