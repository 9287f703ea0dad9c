#pragma once

#include "core/popup/Popup.h"

class ToggleController;

/// The settings: switches for vibration, music and sound kept in the profile, the version, restoring purchases, the
/// advertising consent and, in the defend mode, the way back to the merge game.
class PopupSetting : public Popup {
public:
    void SetData(std::string_view title);
    void OnShow() override;

    Ref<ToggleController> btnVibrate;
    Ref<ToggleController> btnMusic;
    Ref<ToggleController> btnSound;
    Ref<Image> vibrateBG;
    Ref<Image> musicBG;
    Ref<Image> soundBG;
    // The switches' own pictures, then those behind each of them.
    const Sprite* toggleOff = nullptr;
    const Sprite* toggleOn = nullptr;
    const Sprite* vibrateOff = nullptr;
    const Sprite* vibrateOn = nullptr;
    const Sprite* soundOff = nullptr;
    const Sprite* soundOn = nullptr;
    const Sprite* musicOff = nullptr;
    const Sprite* musicOn = nullptr;
    Ref<Label> txtVersion;
    Ref<Button> btnRestoreIAP;
    Ref<Label> txtTilte;
    Ref<Button> btnBack;
    Ref<Button> btnPrivacy;  ///< Opens the consent screen.

private:
    void OnVibrate(bool on);
    void OnMusic(bool on);
    void OnSound(bool on);
    /// The switch and its background take the pictures of that state.
    void Show(ToggleController& toggle, Image& background, bool on, const Sprite* onImg, const Sprite* offImg) const;
    static void OnRestoreIAP();
    static void OnBack();
    static void OnPrivacy();
};
