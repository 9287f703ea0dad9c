#pragma once

#include <array>

#include "core/Prelude.h"

class CharacterData;
struct UpgradeData;
struct UserHero;

/// A bonus that a hero gains on reaching a level, greyed until it has.
class UI_UnlockLevel : public Component {
public:
    void SetData(const CharacterData& characterData, const UpgradeData& unlockData);

    Ref<Image> bg;
    std::array<const Sprite*, 2> bgSprites{};  ///< Locked, reached.
    Ref<Image> icon;
    Color lockColor = Color::Hex(0x6b6785);
    Color unlockedColor = Color::Hex(0x8dff6a);
    Ref<Label> txtLevel;
    Ref<Node> objLock;
    UserHero* userHero = nullptr;
};
