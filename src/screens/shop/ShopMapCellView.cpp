/*
 * Shows one battle map with its bonuses and exactly one of three states: locked, free to select or
 * in use. `SetData` fills in what stays fixed for the map, and `RefreshUsing` redraws the state
 * whenever the map in use changes. The buttons only tell ShopManager what was chosen and draw
 * nothing themselves.
 */
#include "screens/shop/ShopMapCellView.h"

#include "core/GameEvent.h"
#include "data/CharacterDataManager.h"
#include "data/GridCreator.h"
#include "data/ShopManager.h"
#include "data/SpriteManager.h"
#include "data/User.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "screens/tutorial/TutItem.h"
#include "services/AdsManager.h"

namespace {

/// For a map that no video unlocks.
std::string HowToUnlock(const UserMapItem& map) {
    // A level requirement takes precedence; only a map without one is looked up among the
    // challenge rewards.
    if (map.LevelToUnlock() > 0) return fmt::format("Unlock At Level {}", map.LevelToUnlock());

    const std::vector<LevelChallengeData>& challenges = GridCreator::Instance().levelChallengeDatas;
    const auto challenge = std::ranges::find(challenges, map.mapID, &LevelChallengeData::mapReward);
    // A map that no challenge rewards gets an empty hint.
    if (challenge == challenges.end()) return "";
    const CharacterDataManager& catalogue = CharacterDataManager::Instance();
    const ItemID boss = catalogue.Strongest(challenge->levelChallengeDoiHinh.quanIDs);
    return fmt::format("Defeat {} to unlock", catalogue.Get(boss)->characterName);
}

}  // namespace

void ShopMapCellView::SetData(ItemID map) {
    mapID = map;
    const UserMapItem& record = *ShopManager::Instance()->GetMap(map);
    mapBg->sprite = SpriteManager::Instance().GetSprite(map);
    txtName->SetText(record.Name());

    // The record holds fractions, and the cast drops any part of a per cent: 0.125 shows as 12,
    // and a bonus below 0.01 counts as none.
    dmgInc = static_cast<int>(record.DmgInc() * 100);
    hpInc = static_cast<int>(record.HpInc() * 100);
    dmgBG->SetActive(dmgInc > 0);
    hpBG->SetActive(hpInc > 0);
    const bool hasBonus = dmgInc > 0 || hpInc > 0;
    txtDescription->node().SetActive(hasBonus);
    txtFree->SetActive(!hasBonus);
    txtHp->SetText(fmt::format("All hit point <color=green>+ {}%</color>", hpInc));
    txtDmg->SetText(fmt::format("All damage <color=green>+ {}%</color>", dmgInc));

    RefreshUsing();
    btnSelect->onClick.SetListener(this, &ShopMapCellView::OnSelect);
    btnAds->onClick.SetListener(this, &ShopMapCellView::OnVideo);
    // Each cell listens, so the map that goes out of use can lose its mark when another gains it.
    GameEvent::OnChangeMap.AddListener(this, &ShopMapCellView::RefreshUsing);
    // Only this map's button answers the last step of the map lesson. If that step is already
    // showing, tagging lifts the button at once.
    if (map == ItemID::shop_map_1 && !User::Instance().IsCompletedTutID(TutID::PopupMap)) {
        TutItem::Tag(btnSelect->node(), TutUI::SelectMap);
    }
}

void ShopMapCellView::RefreshUsing() {
    ShopManager& shop = *ShopManager::Instance();
    const UserMapItem& record = *shop.GetMap(mapID);
    const bool locked = !record.IsUnlock();
    const bool inUse = !locked && shop.UsingMap() == mapID;
    const bool byVideo = record.AdsToUnlock() > 0;

    shade->SetActive(locked);
    iconSelect->SetActive(inUse);
    btnSelect->node().SetActive(!locked);
    btnSelect->SetInteractable(!inUse);
    txtSelect->SetText(inUse ? "IN USE" : "SELECT");
    btnAds->node().SetActive(locked && byVideo);
    txtLock->node().SetActive(locked && !byVideo);
    if (!byVideo) txtLock->SetText(HowToUnlock(record));
}

void ShopMapCellView::OnSelect() {
    ShopManager::Instance()->SetUsingMap(mapID);
    ShopManager::Instance()->SetIsUserSelect(true);
}

void ShopMapCellView::OnVideo() {
    // Captures the map's id rather than the cell, so the unlock does not need the cell when the
    // video ends.
    AdsManager::Instance()->ShowVideoOrRetry(AdLocation::ShopGold, [map = mapID] {
        ShopManager::Instance()->SetUnlockMap(map);
        ShopManager::Instance()->SetIsUserSelect(true);
    });
}
