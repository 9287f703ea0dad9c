/*
 * Runs two independent offers on one screen. SetData stores the fighters, counts and gold that the
 * buy handlers later turn into pack contents, so it must come first. Each handler starts a
 * purchase through BuyManager and gets the outcome in a callback. A paid starter pack goes on to a
 * gold animation before the popup closes, while the special pack closes it at once.
 */
#include "screens/packs/PopupStarterPack.h"

#include "content/AudioAssistant.h"
#include "core/popup/PopupNotice.h"
#include "core/util/NumberUtils.h"
#include "core/widgets/HeldBack.h"
#include "data/ShopManager.h"
#include "data/SpriteManager.h"
#include "data/User.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "screens/packs/PackGrants.h"
#include "screens/shared/PayInParts.h"
#include "services/BuyManager.h"
#include "services/InAppManager.h"

namespace {

using Place = BattleScene::Place;

void ShowFighter(Image& icon, ItemID id) {
    icon.sprite = SpriteManager::Instance().GetSprite(id);
}

}  // namespace

void PopupStarterPack::SetData(ItemID melee, ItemID range, int meleeCount, int rangeCount) {
    meleeID = melee;
    rangeID = range;
    soLuongMelee = meleeCount;
    soLuongRange = rangeCount;
    // The special pack starts with the same two fighters as the starter pack, so one pair of ids
    // feeds both offers.
    _listHeroID = PackGrants::SpecialPackHeroes(melee, range);
    RefreshPurchased();

    const std::array heroIcons{hero1Icon, hero2Icon, hero3Icon, hero4Icon};
    for (std::size_t i = 0; i < heroIcons.size(); ++i) ShowFighter(*heroIcons[i], _listHeroID[i]);
    ShowFighter(*iconMeleeStarterPack, melee);
    ShowFighter(*iconRangeStarterPack, range);
    txtCountMelee->SetText(fmt::format("x{}", meleeCount));
    txtCountRange->SetText(fmt::format("x{}", rangeCount));
    btnBuyStarterPack->onClick.SetListener(this, &PopupStarterPack::OnBuyStarter);
    btnBuySpecialPack->onClick.SetListener(this, &PopupStarterPack::OnBuySpecial);

    // Four times the smallest gold pack: a reward of 500 would give 2000. Widening to 64 bits
    // before the multiplication keeps it from overflowing, and DefaultContents arrives at the gold
    // in the same way.
    goldReward = NumberUtils::Saturate(std::int64_t{GoldPacks} *
                                       ShopManager::Instance()->GetPack(ItemID::pack_gold_1)->Reward());
    txtReward->SetText(NumberUtils::ToKMB(goldReward));
    const InAppManager& store = *InAppManager::Instance();
    txtOriginalPrice->SetText(store.GetPrice(ItemID::starter_pack_origin));
    txtDiscountPrice->SetText(store.GetPrice(ItemID::starter_pack_1));
    txtPriceSpecialPack->SetText(store.GetPrice(ItemID::special_pack));
}

// Reads the bought state from the user's item counts, where anything above zero means bought.
// Button and mark are always switched as a pair, so just one of them shows per offer.
void PopupStarterPack::RefreshPurchased() {
    const User& user = User::Instance();
    const bool starterBought = user[ItemID::starter_pack_1] > 0;
    const bool specialBought = user[ItemID::special_pack] > 0;
    imgPurchasedStarterPack->SetActive(starterBought);
    btnBuyStarterPack->node().SetActive(!starterBought);
    imgPurchasedSpecialPack->SetActive(specialBought);
    btnBuySpecialPack->node().SetActive(!specialBought);
}

void PopupStarterPack::OnBuyStarter() {
    if (isClosing) return;
    AudioAssistant::PlaySound("BtnClick");
    // The contents are fixed at the tap. Melee copies ask for front cells, while ranged ones are
    // placed by their kind.
    const PackContents contents{PackGrants::Counter(ItemID::Gold, goldReward),
                                PackGrants::Copies(meleeID, soLuongMelee, Place::Front),
                                PackGrants::Copies(rangeID, soLuongRange, Place::ByKind)};
    // The store has granted it all; what is left is to show the gold arriving.
    const auto onDone = [self = Ref(this), gold = goldReward, from = iconGold->position()](bool paid) {
        // A failed purchase leaves the popup open with the offer still there, so the player can
        // try again.
        if (!paid) return PopupNotice::Show("Message", "Purchase failed!");
        PackGrants::Announce();
        // The mark replaces the button before the gold flies, so the pack can't be tapped again
        // during the animation.
        if (self) self->RefreshPurchased();
        // The hold comes before the flight and uses the same captured amount, so the two match
        // even if the popup has gone.
        HeldBack::Hold(ItemID::Gold, gold);
        BuyManager::ClaimFlyItem(
            {ItemID::Gold, gold}, from, CounterPosition(), AdLocation::None,
            [self] {
                // The popup closes only when the flight reports back, and only if it still exists.
                if (self) self->Close();
            },
            true, gold);
    };
    BuyManager::Instance()->Buy({{ItemID::starter_pack_1, 0}}, nullptr, onDone, AdLocation::StarterPack, {}, contents);
}

void PopupStarterPack::OnBuySpecial() {
    if (isClosing) return;
    AudioAssistant::PlaySound("BtnClick");
    const auto onDone = [self = Ref(this)](bool paid) {
        if (paid) {
            PackGrants::Announce();
        } else {
            PopupNotice::Show("Message", "Purchase failed!");
        }
        // Unlike the starter offer, this one closes the popup after a failure too.
        if (self) self->Close();
    };
    BuyManager::Instance()->Buy({{ItemID::special_pack, 0}}, nullptr, onDone, AdLocation::None, {},
                                PackGrants::Heroes(_listHeroID, Place::Anywhere));
}
