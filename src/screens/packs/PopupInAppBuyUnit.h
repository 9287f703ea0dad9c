#pragma once

#include "core/popup/Popup.h"
#include "screens/shared/HeroFigures.h"

class CharacterData;

/// Sells one strong fighter for money, the one that the scene's offer button chose.
class PopupInAppBuyUnit : public Popup {
public:
    void SetData(const CharacterData& characterData);
    void OnShow() override;

    Ref<Button> btnBuy;
    Ref<Node> heroTf;  ///< Where the figure stands.
    Ref<Label> txtName;
    Ref<Label> atkTxt;
    Ref<Label> hpTxt;
    Ref<Label> priceTxt;

    const CharacterData* heroData = nullptr;  ///< The catalogue's, which lasts the whole run.

private:
    void OnBuy();

    HeroFigures spawnedHeros;
};
