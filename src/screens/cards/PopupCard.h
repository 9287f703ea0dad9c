#pragma once

#include "core/popup/Popup.h"
#include "engine/ui/GridLayout.h"
#include "screens/cards/CardCellView.h"
#include "screens/cards/SkillCellView.h"
#include "screens/shared/CellList.h"
#include "screens/shared/TabBar.h"

/// In the order of the tab buttons.
enum class PopupCardTab { Melee, Range, Skill };

/// The album: a card for every fighter of both merge orders, and a row for every skill that the player can unlock.
class PopupCard : public Popup {
public:
    static constexpr Vec2 CardCellSize{300, 380};
    static constexpr Vec2 SkillCellSize{810, 480};
    /// Names the preference that remembers the album's first close.
    static constexpr int levelShowPopupCard = 4;

    /// Opens on the skills when those are offered, else on the melee fighters.
    void OnShow() override;
    /// Asks for an interstitial, except on the very first close.
    void Close() override;

    PopupCardTab tab() const { return tab_; }
    /// Marks the tab's button and builds its cells anew.
    void SetTab(PopupCardTab tab);
    void LoadData();

    static bool GetCloseWithoutInter(int level);
    static void SetCloseWithoutInter(int level);

    Ref<Button> btnHero;     ///< Melee.
    Ref<Button> btnMonster;  ///< Ranged.
    Ref<Button> btnSkill;
    Ref<TabBar> tabs;      ///< Holds the three, and the sprites of a chosen and an idle tab.
    Ref<Node> cellParent;  ///< Its anchored y is how far the list has scrolled.
    Ref<engine::GridLayout> layoutGroup;

    CellList<CardCellView> cards;
    CellList<SkillCellView> skills;

private:
    PopupCardTab tab_ = PopupCardTab::Skill;
};
