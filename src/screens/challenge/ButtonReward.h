#pragma once

#include "core/Prelude.h"
#include "engine/ui/Button.h"

/// The chest, which shows what is in it for as long as it is held.
class ButtonReward : public Button {
public:
    void SetData(bool unlocked, Ref<Node> info) {
        isUnlock = unlocked;
        rewardInfo = info;
        rewardInfo->SetActive(false);
    }

    void OnPointerDown(const engine::PointerEvent& event) override {
        Button::OnPointerDown(event);
        if (isUnlock) rewardInfo->SetActive(true);
    }
    void OnPointerUp(const engine::PointerEvent& event) override {
        Button::OnPointerUp(event);
        if (isUnlock) rewardInfo->SetActive(false);
    }

    Ref<Node> rewardInfo;
    bool isUnlock = false;  ///< There is still something in it.
};
