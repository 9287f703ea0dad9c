#pragma once

#include "core/Prelude.h"

enum class HapticType { Light, Medium, Heavy };

/// The device's haptic feedback.
class Haptics : public Component {
public:
    virtual void SetSwitchedOn(bool on) = 0;
    /// Nothing while it is switched off.
    virtual void Pulse(HapticType type) = 0;
};
