#pragma once

#include "core/Prelude.h"
#include "data/PlayerInfo.h"
#include "screens/duel/PlayerNames.h"

class MainCharacter;

/// The balance of a duel, over the field: the player's flag and name against the opponent's, and a bar whose fill is
/// the player's share of the base health still standing. Hidden until the fighters start.
class PvpSilderManager : public Component {
public:
    /// How fast the fill follows the share: the fraction of the gap that it closes a second.
    static constexpr float FillRate = 4;

    /// Once the duel's board is built: both sides' base health, even shares, the player's flag and name, and the
    /// listeners for the opponent and the deaths.
    void Init();
    /// The opponent's flag and shortened name.
    void GetEnemyInfo(const PlayerInfo& enemyInfo);
    /// Moves the dead fighter's share of its side to the other side.
    void OnCharacterDie(MainCharacter* fighter);
    /// A side's counted health falls by `hp`, and that side hands the same part of its share to the other. Nothing
    /// changes once the side's counted health is gone; a fighter that was not counted takes no more than is left.
    void TakeFrom(bool playerSide, int hp);

    Ref<Image> _playerSilder;  ///< Its fill is the player's share.
    Ref<Node> edgeMark;        ///< Optional: rides on the fill's edge.
    Ref<Image> _playerFlag;
    Ref<Image> _enemyFlag;
    Ref<Label> _playerName;
    Ref<Label> _enemyName;
    int _currentPlayerHp = 0;
    int _currentEnemyHp = 0;
    float _currentplayerPercentage = 50;  ///< Shares, in percent.
    float _currentEnemyPercentage = 50;
    int _maxNameCount = PlayerNames::MaxNameCount;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    /// Counts the living fighters' base health, and shares half and half.
    void Count();
    void OnStartPvP();
};
