#pragma once

#include "core/BaseScene.h"

/// The home and prepare screen of the merge mode.
class GameScene : public BaseScene {
public:
    void Init() override;
    void OnPopupShow(const Korvan::Core::Popup& popup) override;
    void OnLastPopupClosed() override;

    Ref<Button> btnPlay;
    Ref<Label> txtLevel;

protected:
    void OnBegin() override;
};
