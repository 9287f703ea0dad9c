#pragma once

#include "core/Singleton.h"
#include "data/User.h"
#include "services/providers/Haptics.h"

/// Keeps the haptic feedback in step with the player's setting.
class VibrateManager : public Singleton<VibrateManager> {
public:
    void Init() { haptics->SetSwitchedOn(User::Instance().EnableVibrate()); }
    void Haptic(HapticType type) { haptics->Pulse(type); }

    Ref<Haptics> haptics;

protected:
    void OnCreate() override {
        Singleton::OnCreate();
        User::OnVibrateChanged.AddListener(this, &VibrateManager::Init);
    }
};
