#pragma once

#include "core/Prelude.h"

/// A switch of two pictures on a button. A click asks for a switch, which happens in the next frame: the state flips,
/// the picture follows it and `OnSwitched` hears the new state.
class ToggleController : public Component {
public:
    /// Sets the state and its picture, and tells nobody.
    void Init(bool _isOn);
    /// Asks for a switch; what the button calls.
    void Switching();
    /// Sets the state, then switches from it.
    void Toggle(bool toggleStatus);
    /// Flips the state, shows its picture and raises `OnSwitched`.
    void StopSwitching();
    /// Raises `OnSwitched` with the state as it is.
    void DoYourStaff();

    // Each advances the interpolation by `speed` times the real frame time and gives the value at that point.
    /// Only x is set.
    Vec3 SmoothMove(float startX, float endX);
    Color SmoothColor(Color start, Color end);
    /// Sets the group's alpha.
    void Transparency(CanvasGroup& object, float startAlpha, float endAlpha);

    bool isOn() const { return isOn_; }
    bool switching() const { return switching_; }

    const Sprite* offImg = nullptr;
    const Sprite* onImg = nullptr;
    Ref<Button> toggle;
    float speed = 4;  ///< Of the interpolations, a second.

    Event<bool> OnSwitched;

protected:
    void OnFrame() override;

private:
    void ShowState();
    float Advance();

    bool isOn_ = false;
    float t = 0;
    bool switching_ = false;
};
