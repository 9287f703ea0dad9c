#include "battle/scene/GameScene.h"

#include "content/AudioAssistant.h"
#include "core/popup/PopupNotice.h"
#include "core/widgets/TopBar.h"
#include "data/User.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

void GameScene::OnBegin() {
    BaseScene::OnBegin();
    Init();
}

void GameScene::Init() {
    TopBar::Instance()->gold->SetData(ItemID::Gold);
    txtLevel->SetText(fmt::format("LEVEL {}", std::int64_t{User::Instance()[ItemID::PlayingLevel]} + 1));
    btnPlay->onClick.SetListener(this, [] {
        AudioAssistant::PlaySound("BtnClick");
        PopupNotice::Show("Notice", "The toys are still being wound up. Battles are coming soon!");
    });
}

void GameScene::OnPopupShow(const Popup& popup) {
    Time::SetTimeScale(popup.isPause ? 0 : 1);
}

void GameScene::OnLastPopupClosed() {
    Time::SetTimeScale(1);
}
