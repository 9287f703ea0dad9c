/*
 * Presents a fighter and may offer gold for watching a video. RevealIfNew unlocks first and opens
 * the screen only if that changed something, while Reveal just opens it. Both end in SetData,
 * which fills the screen and resets the claim. The gold path runs from OnAds through the video to
 * OnClaim, which pays and then closes.
 */
#include "screens/rewards/PopupNewCharacter.h"

#include "content/AudioAssistant.h"
#include "core/popup/PopupManager.h"
#include "core/util/RigGraphicUtils.h"
#include "data/CharacterDataManager.h"
#include "data/User.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "screens/shared/PayInParts.h"
#include "services/AdsManager.h"

PopupNewCharacter* PopupNewCharacter::RevealIfNew(ItemID heroID, std::string_view title) {
    return User::Instance().UnlockNewHero(heroID) ? Reveal(heroID, title, true) : nullptr;
}

PopupNewCharacter* PopupNewCharacter::Reveal(ItemID heroID, std::string_view title, bool isNewHero) {
    // A purchase may be granted while there is no scene to show it in.
    PopupManager* popups = PopupManager::Instance();
    if (!popups) return nullptr;
    PopupNewCharacter* opened = nullptr;
    // The callback captures by reference to carry the screen out; if it isn't run, null is
    // returned.
    popups->OpenPopup<PopupNewCharacter>(PopupID::PopupNewCharacter, [&](PopupNewCharacter& screen) {
        screen.SetData(title, heroID, isNewHero);
        opened = &screen;
    });
    return opened;
}

void PopupNewCharacter::SetData(std::string_view title, ItemID heroID, bool isNewHero) {
    const User& user = User::Instance();
    // The fighter must be in the catalogue, as its entry is read without a check.
    const CharacterData& hero = *CharacterDataManager::Instance().Get(heroID);
    AudioAssistant::PlaySound("NewHero");
    txtTitle->SetText(title);
    txtName->SetText(hero.characterName);
    atkTxt->SetText(std::to_string(hero.baseAtk));
    hpText->SetText(std::to_string(hero.baseHP));
    spawnedHeros.Show(heroID, RigGraphicUtils::ThemeSkin(), AnimID::Victory, *heroTf);

    claimed_ = false;
    // Gold grows with progress: level 10 gives 10 * 1000 + 5000 = 15000. It is computed in 64 bits
    // and saturated to avoid overflow.
    goldReward = NumberUtils::Saturate(std::int64_t{user[ItemID::PlayingLevel]} * 1000 + 5000);
    goldAdsTxt->SetText(NumberUtils::ToKMB(goldReward));
    // The video offer appears only for a new fighter, and only after both level tutorials are
    // done.
    btnAds->node().SetActive(isNewHero && user.IsCompletedTutID(TutID::Level1) && user.IsCompletedTutID(TutID::Level2));
    btnAds->onClick.SetListener(this, &PopupNewCharacter::OnAds);
    btnCool->onClick.SetListener(this, &PopupNewCharacter::OnCloseClicked);
}

void PopupNewCharacter::OnAds() {
    if (claimed_ || isClosing) return;
    AdsManager::Instance()->ShowVideoOrRetry(AdLocation::PopupNewCharacter, [self = Ref(this)] {
        if (self) self->OnClaim();
    });
}

void PopupNewCharacter::OnClaim() {
    // Only the first call pays; the flag also makes OnAds ignore taps while the gold is arriving.
    if (std::exchange(claimed_, true)) return;
    PayInParts(Instalments::Equal({ItemID::Gold, goldReward}), iconGold->position(), [self = Ref(this)] {
        if (self) self->Close();
    });
}
