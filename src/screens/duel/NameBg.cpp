/*
 * Fills a versus plate with flag and name, disabling the flag image when no sprite is found and
 * shortening only rivals' names.
 */
#include "screens/duel/NameBg.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "services/FlagManager.h"

void NameBg::SetData(const PlayerInfo& playerInfo) {
    _flagImg->sprite = FlagManager::Instance()->GetCountryFlag(playerInfo.code);
    _flagImg->SetEnabled(_flagImg->sprite != nullptr);
    PlayerNames::Show(*_txtUser,
                      playerInfo.isPlayer ? playerInfo.name : PlayerNames::Shorten(playerInfo.name, _maxNameCount));
}
