/*
 * Keeps a two-state switch and defers a click to the next OnFrame, which flips the state, redraws
 * it and tells the listeners. Several requests before that frame make a single flip.
 */
#include "screens/settings/ToggleController.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

void ToggleController::Init(bool _isOn) {
    isOn_ = _isOn;
    ShowState();
}

void ToggleController::Switching() {
    switching_ = true;
}

void ToggleController::OnFrame() {
    if (switching_) Toggle(isOn_);
}

// The given state is where the flip starts, so Toggle(true) ends switched off and reports false.
void ToggleController::Toggle(bool toggleStatus) {
    isOn_ = toggleStatus;
    StopSwitching();
}

void ToggleController::StopSwitching() {
    switching_ = false;
    t = 0;
    isOn_ = !isOn_;
    ShowState();
    OnSwitched.Invoke(isOn_);
}

void ToggleController::DoYourStaff() {
    OnSwitched.Invoke(isOn_);
}

void ToggleController::ShowState() {
    if (toggle && toggle->image) toggle->image->sprite = isOn_ ? onImg : offImg;
}

// At speed 4 the value reaches 1 after a quarter of a second and stays there until StopSwitching
// resets t. All the interpolations share t, so two calls in one frame advance it twice.
float ToggleController::Advance() {
    t += speed * Time::unscaledDeltaTime();
    return std::clamp(t, 0.f, 1.f);
}

Vec3 ToggleController::SmoothMove(float startX, float endX) {
    return {std::lerp(startX, endX, Advance()), 0, 0};
}

Color ToggleController::SmoothColor(Color start, Color end) {
    return Color::Lerp(start, end, Advance());
}

void ToggleController::Transparency(CanvasGroup& object, float startAlpha, float endAlpha) {
    object.SetAlpha(std::lerp(startAlpha, endAlpha, Advance()));
}
