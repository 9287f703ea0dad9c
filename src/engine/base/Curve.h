#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/Ease.h"

namespace engine {

/// A value over time, for any type that can be added and scaled. It holds its end values outside its keys.
template <class T>
struct Curve {
    struct Key {
        float time;
        T value;
        Ease ease = Ease::InOutSine;  ///< Shapes the way from the previous key to this one.
    };

    std::vector<Key> keys;  ///< In order of time.

    /// `fallback` is the value of a curve without keys.
    T At(float time, T fallback = T{}) const {
        if (keys.empty()) return fallback;
        const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
        if (next == keys.begin()) return next->value;
        const Key& from = *(next - 1);
        if (next == keys.end()) return from.value;
        return from.value +
               (next->value - from.value) * Evaluate(next->ease, (time - from.time) / (next->time - from.time));
    }
};

}  // namespace engine
