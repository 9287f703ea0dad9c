#pragma once

#include "core/Prelude.h"

/// A full-screen advert with a countdown in real time. Its recipe decides when it can be closed, by where it puts the
/// close button.
class AdCard : public Component {
public:
    void StartCountdown(float seconds);

    bool counting() const { return secondsLeft_ > 0; }
    /// The player has pressed the close button. Taking the card away is up to whoever showed it.
    bool dismissed() const { return dismissed_; }

    Ref<Node> whileCounting;
    Ref<Node> afterCounting;
    Ref<Image> imgCountdown;
    Ref<Label> txtCountdown;
    Ref<Button> btnClose;  ///< May be missing.

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void Refresh();

    float seconds_ = 1;
    float secondsLeft_ = 0;
    bool dismissed_ = false;
};
