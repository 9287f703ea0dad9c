/*
 * Turns a pulse type into a rumble strength and passes it to the platform for a fixed time.
 */
#pragma once

#include "engine/Engine.h"
#include "services/providers/Haptics.h"

/// Rumbles whatever device can.
class LocalHaptics : public Haptics {
public:
    void SetSwitchedOn(bool on) override { on_ = on; }

    void Pulse(HapticType type) override {
        const float strength = type == HapticType::Light ? 0.3f : type == HapticType::Medium ? 0.6f : 1;
        if (on_) Engine::Get().platform().Rumble(strength, PulseSeconds);
    }

private:
    static constexpr float PulseSeconds = 0.08f;

    // Off at first, so nothing rumbles until SetSwitchedOn(true).
    bool on_ = false;
};
