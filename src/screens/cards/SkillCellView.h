#pragma once

#include "content/Item.h"

struct UserSkill;

/// A row of the skill table: videos unlock the skill once the player's level allows, and gold or a video upgrade it.
class SkillCellView : public Item {
public:
    /// Levels that an upgrade by video adds.
    static constexpr int LevelsForVideo = 10;

    void SetData(ItemID skill, ItemID heroIcon);
    /// The unlock progress, and what is shown for a locked, an open and an unlocked skill.
    void RefreshProgress();
    /// Makes an unlocked skill the one in use. The row's template binds it to `btnSelectSkill`.
    void OnSelectSkill();

    /// The player's record of the skill, which stays where it is for the whole run.
    UserSkill& userSkill() const;

    Ref<Image> skillImg;
    Ref<Label> skillNameTxt;
    Ref<Image> iconSprite;
    Ref<Label> skillDmgTxt;
    Ref<Button> btnSelectSkill;
    Ref<Node> selectedIcon;
    Ref<Node> groupParent;
    Ref<Button> btnAds;
    Ref<Slider> progressBar;
    Ref<Label> progressText;
    Ref<Node> progressBarParent;
    Ref<Label> lockText;
    Ref<Button> btnUpgrade;
    Ref<Label> txtLevel;
    Ref<Label> txtGoldUpgrade;
    Ref<Node> textAds;  ///< Offers the upgrade for a video while gold is short.
    Ref<Node> maxLevelText;
    Ref<Label> txtPlusPower;
    Ref<Label> txtPower;
    Ref<Image> iconHero;

    ItemID skillID = ItemID::None;

private:
    void OnWatchAds();
    void OnAds();
    void OnBtnUpgradeClick();
    void OnUpgrade();
    /// The level, power and price texts, and the upgrade button's offer.
    void RefreshUpgrade();
};
