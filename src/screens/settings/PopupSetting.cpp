/*
 * Shows the player's switches as they are stored and writes each change straight back to the user.
 * A ToggleController flips its own state and then calls the handler here, which stores the new
 * value and redraws the switch through Show. The remaining buttons restore purchases, open the
 * consent popup or load the game scene.
 */
#include "screens/settings/PopupSetting.h"

#include "battle/scene/BattleScene.h"
#include "content/AudioAssistant.h"
#include "core/Application.h"
#include "core/loader/Loader.h"
#include "core/popup/PopupManager.h"
#include "core/popup/PopupNotice.h"
#include "data/User.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "screens/settings/ToggleController.h"
#include "services/InAppManager.h"

void PopupSetting::SetData(std::string_view title) {
    txtTilte->SetText(title);
}

void PopupSetting::OnShow() {
    Popup::OnShow();
    txtVersion->SetText(fmt::format("v.{}", Application::version));
    const bool defending = BaseScene::CurrentMode == GameMode::DefendMode;
    // The way back is offered in the defend mode alone, so its listener is needed only there.
    btnBack->node().SetActive(defending);
    if (defending) btnBack->onClick.SetListener(this, &PopupSetting::OnBack);

    const User& user = User::Instance();
    btnVibrate->OnSwitched.SetListener(this, &PopupSetting::OnVibrate);
    btnVibrate->Init(user.EnableVibrate());
    // Init raises no event, so the handler that would draw the switch does not run and it is drawn
    // here. Show has to come after Init, because both set the sprite of the same button and the
    // later one stays.
    Show(*btnVibrate, *vibrateBG, user.EnableVibrate(), vibrateOn, vibrateOff);
    btnMusic->OnSwitched.SetListener(this, &PopupSetting::OnMusic);
    btnMusic->Init(user.EnableMusic());
    Show(*btnMusic, *musicBG, user.EnableMusic(), musicOn, musicOff);
    btnSound->OnSwitched.SetListener(this, &PopupSetting::OnSound);
    btnSound->Init(user.EnableSound());
    Show(*btnSound, *soundBG, user.EnableSound(), soundOn, soundOff);

    btnRestoreIAP->onClick.SetListener(this, &PopupSetting::OnRestoreIAP);
    btnPrivacy->onClick.SetListener(this, &PopupSetting::OnPrivacy);
}

void PopupSetting::Show(ToggleController& toggle, Image& background, bool on, const Sprite* onImg,
                        const Sprite* offImg) const {
    // This replaces the picture that the controller has just set from its own pair, after a click
    // as well as on opening.
    toggle.toggle->image->sprite = on ? toggleOn : toggleOff;
    background.sprite = on ? onImg : offImg;
}

void PopupSetting::OnVibrate(bool on) {
    AudioAssistant::PlaySound("BtnClick");
    User::Instance().SetEnableVibrate(on);
    Show(*btnVibrate, *vibrateBG, on, vibrateOn, vibrateOff);
}

void PopupSetting::OnMusic(bool on) {
    AudioAssistant::PlaySound("BtnClick");
    User::Instance().SetEnableMusic(on);
    Show(*btnMusic, *musicBG, on, musicOn, musicOff);
}

void PopupSetting::OnSound(bool on) {
    AudioAssistant::PlaySound("BtnClick");
    User::Instance().SetEnableSound(on);
    Show(*btnSound, *soundBG, on, soundOn, soundOff);
}

void PopupSetting::OnRestoreIAP() {
    // The callback captures nothing of the popup, so it does not matter whether that is still open
    // when the answer comes. The battle is looked up at that moment for the same reason, and may
    // be absent.
    InAppManager::Instance()->RestorePurchases([](bool success) {
        if (success) {
            if (BattleScene* scene = BattleScene::Current()) scene->RefreshRemoveAds();
            PopupNotice::Show("Restore success!", "All items have been restored");
        } else {
            PopupNotice::Show("Restore fail!", "Try again");
        }
    });
}

void PopupSetting::OnBack() {
    Loader::Instance()->LoadScene(SceneName::GameScene);
}

void PopupSetting::OnPrivacy() {
    AudioAssistant::PlaySound("BtnClick");
    PopupManager::Instance()->OpenPopup(PopupID::PopupGDPR);
}
