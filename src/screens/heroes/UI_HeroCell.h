#pragma once

#include <functional>
#include <vector>

#include "content/Item.h"

class CharacterData;
struct UserHero;

/// A row of the hero list: the fighter's portrait on the background and frame of its star, with marks for a locked
/// fighter, the one on view and one that can be upgraded.
class UI_HeroCell : public Item {
public:
    using Select = std::function<void(ItemID)>;

    /// Without a callback the row takes no pointer. The last two flags are accepted and ignored.
    void SetData(ItemID hero, Select onSelected, bool lock, bool inUse, bool upgrade, int amount = -1,
                 bool showOnlyPart = false, bool partProgress = false);
    /// The portrait, the stars, the marks and the star's background and frame.
    void Refresh();
    /// Shows the viewing mark exactly when that is this row's fighter.
    void OnRefreshShowing(ItemID shown);

    Ref<Button> btnSelect;
    Ref<Image> btnImage;
    Ref<Image> iconRank;
    Ref<Image> iconHero;
    Ref<Node> objLock;
    Ref<Node> objViewing;
    Ref<Node> objUpgrade;
    Ref<Image> bg;
    Ref<Image> khung;
    Ref<Node> objCount;
    Ref<Label> txtCount;
    std::vector<Ref<Node>> iconStar;

    bool showLock = false;
    bool showUsing = false;
    bool showUpgrade = false;
    Select OnSelected;
    int count = -1;
    ItemID heroID = ItemID::None;
    UserHero* userHero = nullptr;
    const CharacterData* heroData = nullptr;

private:
    /// Whether this row stands for a fighter with a progress record. The item registry knows of no heroes, so it is
    /// not asked.
    bool listsHero() const { return userHero != nullptr; }
    void ShowIcon();
    void RefreshStar(ItemID hero);
    void RefreshUnlocked(ItemID hero);
    void RefreshCanUpgrade();
    void OnSelectClick();
};
