/*
 * Counts down in unscaled time, so a paused game does not stop it, and redraws the card each frame
 * until the time is up or the player closes it.
 */
#include "services/local/AdCard.h"

#include <cmath>

#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

void AdCard::OnCreate() {
    if (btnClose) btnClose->onClick.AddListener(this, [this] { dismissed_ = true; });
}

void AdCard::StartCountdown(float seconds) {
    seconds_ = secondsLeft_ = seconds;
    Refresh();
}

void AdCard::OnFrame() {
    if (!counting() || dismissed_) return;
    secondsLeft_ -= Time::unscaledDeltaTime();
    Refresh();
}

void AdCard::Refresh() {
    whileCounting->SetActive(counting());
    afterCounting->SetActive(!counting());
    // With 1.5 of 3 seconds left the ring is half full and the text says 2. The last step can pass
    // zero, hence the lower bound.
    imgCountdown->fillAmount = std::max(secondsLeft_ / seconds_, 0.f);
    txtCountdown->SetText(std::to_string(static_cast<int>(std::ceil(secondsLeft_))));
}
