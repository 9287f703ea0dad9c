#pragma once

#include "core/BaseScene.h"

/// The first scene. It reads the profile, brings the long-lived managers up one a frame, and loads the game scene.
class SplashScene : public BaseScene {
public:
    Theme sceneTheme() const override { return _theme; }

    Theme _theme = Theme::Normal;

protected:
    void OnCreate() override;
    void OnBegin() override { StartRoutine(StartUp()); }

private:
    Routine StartUp();
    static void CountDays();
};
