#pragma once

#include "core/Singleton.h"

/// Folds the focus and pause notices into one.
class AppFocusManager : public Singleton<AppFocusManager> {
public:
    /// Raised with every notice, changed or not. It is not on the bus, so its listeners outlast scene changes.
    static inline Event<bool> AppPaused;

    bool IsPaused() const { return isPaused; }
    void SetIsPaused(bool value) {
        isPaused = value;
        AppPaused.Invoke(value);
    }

protected:
    void OnAppFocus(bool hasFocus) override { SetIsPaused(!hasFocus); }
    void OnAppPause(bool pauseStatus) override { SetIsPaused(pauseStatus); }

private:
    bool isPaused = false;
};
