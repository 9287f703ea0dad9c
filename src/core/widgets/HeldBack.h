#pragma once

#include <cstdint>
#include <map>

#include "core/Prelude.h"
#include "data/ItemID.h"
#include "engine/Engine.h"

/// What the counters on the screen do not show yet: rewards that are in the profile already, and saved, while their
/// icons are still on the way. A flight holds its reward back when it is credited and lets it go as the icons land, so
/// that a counter still counts up as they arrive, although nothing but the picture waits for them.
class HeldBack {
public:
    HeldBack() = delete;

    static std::int64_t Of(ItemID item) {
        const auto found = amounts().find(item);
        return found == amounts().end() ? 0 : found->second;
    }
    static void Hold(ItemID item, std::int64_t amount) { Change(item, amount); }
    static void Release(ItemID item, std::int64_t amount) { Change(item, -amount); }

    /// Whenever what an item's counter shows changes.
    static inline Event<ItemID> OnChanged;

private:
    struct Amounts {
        std::map<ItemID, std::int64_t> held;
    };
    /// They last as long as the engine.
    static std::map<ItemID, std::int64_t>& amounts() {
        return Engine::Get().store().Get<Amounts>([] { return Amounts(); }).held;
    }
    static void Change(ItemID item, std::int64_t amount) {
        if (amount == 0) return;
        if ((amounts()[item] += amount) <= 0) amounts().erase(item);
        OnChanged.Invoke(item);
    }
};
