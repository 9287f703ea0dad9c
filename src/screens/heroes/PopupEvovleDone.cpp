/*
 * Announces a hero with its level, star, damage and health, first in the look one skin back and
 * then, once `ShowNewRank` is called, in its present one. `SetData` has to run after the user's
 * data has changed, because it takes star, level and skin from there. Both looks go through
 * `ShowHeroGraphic`, which replaces the figure.
 */
#include "screens/heroes/PopupEvovleDone.h"

#include "content/AudioAssistant.h"
#include "core/MenuScene.h"
#include "core/util/NumberUtils.h"
#include "core/util/RigGraphicUtils.h"
#include "data/CharacterDataManager.h"
#include "data/ItemType.h"
#include "data/SpriteManager.h"
#include "data/User.h"
#include "engine/anim/Skeleton.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

void PopupEvovleDone::SetData(ItemID hero, std::string_view description) {
    heroID = hero;
    userHero = User::Instance().GetHero(hero);
    if (!userHero) return;
    heroData = CharacterDataManager::Instance().GetHeroClone(hero, userHero->Star(), userHero->Level(),
                                                             userHero->CurMaxLevel());
    if (!heroData) return;
    if (MenuScene::IsTablet()) infoObj->SetAnchoredPosition(TabletInfoPosition);
    // The record already has the new skin, so skin 2 shows skin 1 first. At skin 0 the result
    // would be -1, and the lower bound keeps it at 0.
    ShowHeroGraphic(std::max(userHero->SkinIdx() - 1, 0));
    txtLevel->SetText(fmt::format("Level  {}/{}", userHero->Level(), userHero->CurMaxLevel()));
    iconRank->sprite = SpriteManager::Instance().GetSprite(ItemID::Star, userHero->Star());
    txtDmg->SetText(NumberUtils::ToKMB(heroData->GetTotalDmgLevel()));
    txtHP->SetText(NumberUtils::ToKMB(heroData->hp));
    // The two parts are joined without a space, so the description has to end with its own.
    txtDescription->SetText(fmt::format("{}{}", description, heroData->characterName));
}

void PopupEvovleDone::ShowHeroGraphic(int skinIdx) {
    heroTf->DestroyChildren();  // Hidden ones would pile up with every announcement.
    Node& figure = RigGraphicUtils::Spawn(heroID, skinIdx, AnimID::UI, 0, *heroTf).node();
    figure.SetLocalScale(ItemType::IsHero(heroID) ? 1.f : FigureScale);
}

void PopupEvovleDone::OnShow() {
    Popup::OnShow();
    AudioAssistant::PlaySound("PopupEvovleDone");
}

void PopupEvovleDone::ShowNewRank() {
    for (const Ref<ParticleSystem> burst : particles) burst->Play();
    // Without a user record the particles still play, but the figure is left alone.
    if (userHero) ShowHeroGraphic(userHero->SkinIdx());
}
