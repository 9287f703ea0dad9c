#pragma once

#include <optional>
#include <vector>

#include "core/popup/Popup.h"
#include "data/CharacterData.h"

struct UserHero;

/// Announces a hero that has just been unlocked or evolved.
class PopupEvovleDone : public Popup {
public:
    /// On a 3:4 screen.
    static constexpr Vec2 TabletInfoPosition{-20, -135};
    /// The figure's scale for a fighter that the item registry does not call a hero, which is every one.
    static constexpr float FigureScale = 0.4f;

    /// `description` comes before the hero's name.
    void SetData(ItemID heroID, std::string_view description);
    void OnShow() override;
    /// Bursts the particles and shows the figure in its new look. The recipe's animation calls it.
    void ShowNewRank();

    Ref<Node> heroTf;
    Ref<Label> txtLevel;
    Ref<Image> iconRank;
    Ref<Label> txtRank;
    Ref<Label> txtDmg;
    Ref<Label> txtHP;
    Ref<Label> txtCrit;
    Ref<Label> txtDodge;
    Ref<Label> txtDescription;
    std::vector<Ref<ParticleSystem>> particles;
    Ref<Node> infoObj;

    ItemID heroID = ItemID::None;
    UserHero* userHero = nullptr;
    std::optional<CharacterData> heroData;

private:
    void ShowHeroGraphic(int skinIdx);
};
