/*
 * Shows the won map's picture and its two bonuses, hiding the icon of a bonus that is zero.
 */
#include "screens/challenge/PopupNewMap.h"

#include "data/SpriteManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

void PopupNewMap::SetData(ItemID mapID, float hpInc, float dmgInc) {
    mapIcon->sprite = SpriteManager::Instance().GetSprite(mapID);
    iconAtk->SetActive(dmgInc != 0);
    iconHp->SetActive(hpInc != 0);
    // Seven significant digits without trailing zeros, so 15 reads "15%" and 7.5 reads "7.5%".
    txtDmgInc->SetText(fmt::format("{:.7g}%", dmgInc));
    txtHpInc->SetText(fmt::format("{:.7g}%", hpInc));
}
