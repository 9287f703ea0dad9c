#pragma once

#include "core/Prelude.h"
#include "core/widgets/Payout.h"
#include "data/ItemValue.h"

/// A reward that is credited in steps while its icons fly to the top bar's counter.
struct Instalments {
    /// In `parts` equal steps; the last carries what does not divide.
    static Instalments Equal(ItemValue reward, int parts = 5) { return {reward, parts - 1, reward.value / parts}; }

    ItemValue reward;
    int icons = 0;
    int perIcon = 0;  ///< What is left over is paid after the last icon.
};

/// Flies from a world position, blocking all input meanwhile. The whole reward is credited however the flight ends, and
/// `onPaid` then runs; `onClose` follows only if the scene is still there. Both hold `Ref`s, never `this`.
void PayInParts(const Instalments& instalments, Vec3 from, Payout::Action onClose = {}, Payout::Action onPaid = {});

/// The world position that rewards fly to.
Vec3 CounterPosition();
