#pragma once

#include "core/loader/VersusScreen.h"
#include "screens/duel/PlayerNames.h"

/// A name plate of the versus screen: the flag, and the name, which is cut short unless it is the player's.
class NameBg : public PlayerPlate {
public:
    void SetData(const PlayerInfo& playerInfo) override;

    Ref<Image> _flagImg;
    Ref<Label> _txtUser;
    int _maxNameCount = PlayerNames::MaxNameCount;
};
