#pragma once

#include "core/popup/Popup.h"
#include "screens/rewards/Fireworks.h"
#include "screens/shared/HeroFigures.h"

/// Offers a bonus level: the first for nothing, the others for a video. However it closes, the game scene is reloaded.
class PopupBonusLevel : public Popup {
public:
    void OnShow() override;
    void Close() override;

    Ref<Button> btnPlay;
    Ref<Node> ads;  ///< The video mark on that button.
    Ref<Node> bossTf;
    Ref<Fireworks> fireworks;

private:
    void ShowBoss();
    void OnPlay();
    void Accept();

    bool accepted_ = false;
    HeroFigures bosses_;
};
