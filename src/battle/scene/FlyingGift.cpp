/*
 * Offers a gold gift after a battle: QuaBay draws the amount and shows one of two carriers, a tap
 * on a carrier or the box opens the gift's popup, and the drawn values stay in public fields until
 * the next draw.
 */
#include "battle/scene/FlyingGift.h"

#include "content/AudioAssistant.h"
#include "core/GameEvent.h"
#include "core/popup/PopupManager.h"
#include "data/User.h"
#include "engine/base/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

void FlyingGift::Init() {
    Hide();
    for (const Ref<Button> button : {conQuaRight, conQuaLeft, quaBox}) {
        button->onClick.SetListener(this, &FlyingGift::QuaOnClick);
    }
}

void FlyingGift::QuaBay() {
    Hide();
    randomReward = Random::Game().Range(2, 5);
    // At PlayingLevel 3 with a multiple of 4 this gives (600 + 1000) * 4 = 6400. The product is
    // formed in 64 bits and then clamped to what an int holds.
    quaGold = NumberUtils::Saturate((std::int64_t{User::Instance()[ItemID::PlayingLevel]} * 200 + 1000) * randomReward);
    AudioAssistant::PlaySound("SpawnQua");
    const bool fromLeft = Random::Game().Range(0, 100) <= 50;
    (fromLeft ? conQuaLeftText : conQuaRightText)->SetText(NumberUtils::ToKMB(quaGold));
    (fromLeft ? conQuaLeft : conQuaRight)->node().SetActive(true);
    GameEvent::OnCloseQuaBay.RemoveAllListeners();
}

void FlyingGift::Hide() {
    for (const Ref<Button> button : {conQuaRight, conQuaLeft, quaBox}) button->node().SetActive(false);
}

void FlyingGift::QuaOnClick() {
    AudioAssistant::PlaySound("BtnClick");
    PopupManager::Instance()->OpenPopup(PopupID::PopupConQua);
}
