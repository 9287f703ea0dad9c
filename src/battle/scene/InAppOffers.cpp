/*
 * Picks one melee and one ranged fighter to sell, based on the strongest of each family that the
 * player has on the board, and puts its figure and a click handler on the matching button. The
 * choice is made only when `GetInAppButtonAnim` runs, so a change on the board shows after the
 * next call. A click opens the purchase popup for the fighter that was on show.
 */
#include "battle/scene/InAppOffers.h"

#include "battle/fighter/MainCharacter.h"
#include "content/AudioAssistant.h"
#include "core/popup/PopupManager.h"
#include "core/util/RigGraphicUtils.h"
#include "data/CharacterDataManager.h"
#include "data/ItemType.h"
#include "engine/anim/Skeleton.h"
#include "engine/ui/Button.h"
#include "screens/packs/PopupInAppBuyUnit.h"

namespace {

int MergeOrderOf(ItemID id) {
    return CharacterDataManager::Instance().Get(id)->mergeOrder;
}

/// Of the player's fighters on the board that belong to a family; `first` when there is none.
ItemID BestOnBoard(bool (*inFamily)(ItemID), ItemID first) {
    // Starting from `first` gives an empty board a valid answer, and the strict comparison keeps
    // the earlier fighter on a tie.
    ItemID best = first;
    for (const MainCharacter* fighter : MainCharacter::Living(CharacterSide::Player)) {
        if (inFamily(fighter->id) && MergeOrderOf(fighter->id) > MergeOrderOf(best)) best = fighter->id;
    }
    return best;
}

}  // namespace

// With ten entries, a best fighter of merge order 3 gives index 5, while order 8 would give 10 and
// is held at 9, the last. The list must not be empty, as there would be no last entry to fall back
// on.
ItemID InAppOffers::FindInappUnitID(const std::vector<CharacterData>& listMergeOrder, ItemID currentMaxID) {
    return listMergeOrder[std::min<std::size_t>(MergeOrderOf(currentMaxID) + 2, listMergeOrder.size() - 1)].id;
}

void InAppOffers::GetInAppButtonAnim() {
    const CharacterDataManager& catalogue = CharacterDataManager::Instance();
    offer.meleeID = FindInappUnitID(catalogue.meelesMergerOrder, BestOnBoard(ItemType::IsMeele, ItemID::Danh_Gan_1));
    offer.rangeID = FindInappUnitID(catalogue.rangesMergerOrder, BestOnBoard(ItemType::IsRange, ItemID::Danh_Xa_1));
    ShowOffer(offer.meleeID, *btnInAppMelee, *meleeTf);
    ShowOffer(offer.rangeID, *btnInAppRange, *rangeTf);
}

void InAppOffers::ShowOffer(ItemID heroID, Button& button, Node& heroTf) {
    // Removes the figure of the previous offer, which would otherwise stay under the new one.
    heroTf.DestroyChildren();
    RigGraphicUtils::SpawnRandomAnim(heroID, RigGraphicUtils::ThemeSkin(), AnimID::Victory, heroTf, 0).scale = {-1.4f,
                                                                                                                1.4f};
    button.onClick.SetListener(this, [heroID] { OnInApp(heroID); });
}

void InAppOffers::SetShown(bool shown) {
    btnInAppMelee->node().SetActive(shown);
    btnInAppRange->node().SetActive(shown);
}

void InAppOffers::OnInApp(ItemID heroID) {
    AudioAssistant::PlaySound("BtnClick");
    const CharacterData* hero = CharacterDataManager::Instance().Get(heroID);
    PopupManager::Instance()->OpenPopup<PopupInAppBuyUnit>(PopupID::PopupInAppBuyUnit,
                                                           [hero](PopupInAppBuyUnit& offer) { offer.SetData(*hero); });
}
