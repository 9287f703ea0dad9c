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

/// Credits the whole reward at once, in one save, and flies it from a world position, blocking all input meanwhile: the
/// counter on the screen counts it in as the icons land, however the flight ends. `credited` of it is in the counter
/// already and held back from the screen by the caller, whose hold the flight takes over. `onClose` follows the flight
/// only if the scene is still there, and holds `Ref`s, never `this`.
void PayInParts(const Instalments& instalments, Vec3 from, Payout::Action onClose = {}, int credited = 0);

/// The world position that rewards fly to.
Vec3 CounterPosition();
