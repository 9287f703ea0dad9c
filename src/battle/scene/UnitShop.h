#pragma once

#include <optional>
#include <vector>

#include "core/Prelude.h"
#include "data/ItemID.h"

/// The two purchase buttons of a battle scene. Each sells the first fighter of its family for gold, hands out the
/// waiting ones for nothing, and offers a video when gold is short.
class UnitShop : public Component {
public:
    static constexpr int PriceStep = 128;

    void Init();
    /// Redraws both buttons for the present gold, prices and waiting list.
    void Refresh();
    void SetShown(bool shown);

    void OnBuyMeele() { Buy(meeleID); }
    void OnBuyRange() { Buy(rangeID); }
    void OnBuyAdsMeele(int count) { BuyWithVideo(meeleID, count); }
    void OnBuyAdsRange(int count) { BuyWithVideo(rangeID, count); }

    /// What the next fighter of that one's family costs: 0 while one is waiting.
    static int PriceOf(ItemID family);

    ItemID meeleID = ItemID::None;
    ItemID rangeID = ItemID::None;

    Ref<Button> btnBuyMeele;
    Ref<Image> iconMeele;
    Ref<Image> iconPiceMeele;
    Ref<Label> txtGoldMeele;
    Ref<Label> extraMeele;
    Ref<Node> btnBuyMeleeImg;  ///< The ordinary look, with `iconMeele`.
    Ref<Node> btnBuyX4Melee;   ///< The look of the offer of four, which shows `meeleID` four times.
    std::vector<Ref<Image>> iconsX4Melee;
    Ref<Animator> btnX4Anim;  ///< With the clips "btnX4", which animates that look, and "btn4xStop".

    Ref<Button> btnBuyRange;
    Ref<Image> iconRange;
    Ref<Image> iconPiceRange;
    Ref<Label> txtGoldRange;
    Ref<Label> extraRange;

private:
    static constexpr int UsualCount = 2;
    static constexpr int HotCount = 4;

    struct Counter {
        Button& button;
        Image& icon;
        Image& priceIcon;
        Label& price;
        Label& extra;
    };

    /// The first on the waiting list of that one's family.
    static std::optional<ItemID> FirstWaiting(ItemID family);
    static bool CanAfford(ItemID family);

    void Refresh(const Counter& counter, ItemID family, int videoCount);
    void Buy(ItemID family);
    void BuyWithVideo(ItemID id, int count);

    int _meleesCount = UsualCount;  ///< Fighters for a video; more after a lost battle.
};
