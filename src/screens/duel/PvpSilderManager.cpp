/*
 * Runs the balance bar of a duel. Init counts both sides and subscribes to the events; the start
 * of the fight counts again and shows the bar; each death then moves part of one side's percentage
 * to the other, and OnFrame eases the fill towards the player's percentage. The two percentages
 * always change by the same amount, so they keep adding up to 100.
 */
#include "screens/duel/PvpSilderManager.h"

#include <algorithm>

#include "battle/fighter/MainCharacter.h"
#include "core/BaseScene.h"
#include "core/GameEvent.h"
#include "data/User.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "services/FlagManager.h"

namespace {

// Sums the base health from the fighters' data, not what they have left, so that OnCharacterDie
// later subtracts the same figure that was counted.
int BaseHealth(CharacterSide side) {
    int total = 0;
    for (const MainCharacter* fighter : MainCharacter::Living(side)) total += fighter->data->baseHP;
    return total;
}

void ShowFlag(Image& image, std::string_view code) {
    image.sprite = FlagManager::Instance()->GetCountryFlag(code);
    image.SetEnabled(image.sprite != nullptr);
}

}  // namespace

void PvpSilderManager::OnCreate() {
    // Init and OnStartPvP work on the hidden node; the latter shows it.
    node().SetActive(false);
}

void PvpSilderManager::Init() {
    Count();
    _playerSilder->fillAmount = 0.5f;
    GameEvent::OnMainCharacterDie.AddListener(this, &PvpSilderManager::OnCharacterDie);
    // Removes all listeners of this event, not just this object's, so any other listener must
    // subscribe after Init.
    GameEvent::OnStartPvP.RemoveAllListeners();
    GameEvent::OnStartPvP.AddListener(this, &PvpSilderManager::OnStartPvP);
    const User& user = User::Instance();
    ShowFlag(*_playerFlag, user.CountryCode());
    PlayerNames::Show(*_playerName, user.PlayerName());
    GameEvent::OnGetEnemyInfo.AddListener(this, &PvpSilderManager::GetEnemyInfo);
    // The board is cleared for the reward, which the bar would only get in the way of.
    BaseScene::Instance()->Reset.AddListener(this, [this] { node().SetActive(false); });
}

void PvpSilderManager::Count() {
    _currentPlayerHp = BaseHealth(CharacterSide::Player);
    _currentEnemyHp = BaseHealth(CharacterSide::Enemy);
    // Both sides start at half however unequal their health is; a share measures losses against
    // the side's own total.
    _currentplayerPercentage = _currentEnemyPercentage = 50;
}

// Fighters may have been bought or merged during the countdown, so the sides are counted again as they start.
void PvpSilderManager::OnStartPvP() {
    Count();
    _playerSilder->fillAmount = 0.5f;
    node().SetActive(true);
}

void PvpSilderManager::GetEnemyInfo(const PlayerInfo& enemyInfo) {
    ShowFlag(*_enemyFlag, enemyInfo.code);
    PlayerNames::Show(*_enemyName, PlayerNames::Shorten(enemyInfo.name, _maxNameCount));
}

void PvpSilderManager::OnCharacterDie(MainCharacter* fighter) {
    // Fakes and fighters without data do not move the bar.
    if (!fighter || fighter->isFake || !fighter->data) return;
    TakeFrom(fighter->IsPlayer(), fighter->data->baseHP);
}

void PvpSilderManager::TakeFrom(bool playerSide, int hp) {
    int& health = playerSide ? _currentPlayerHp : _currentEnemyHp;
    float& loser = playerSide ? _currentplayerPercentage : _currentEnemyPercentage;
    float& winner = playerSide ? _currentEnemyPercentage : _currentplayerPercentage;
    if (health <= 0 || hp <= 0) return;
    // Capped at what is left, so neither the health nor the share can go below zero.
    const int taken = std::min(hp, health);
    // With 200 health and 50 percent, losing a fighter of 50 moves 12.5, leaving 37.5 against 62.5
    // and 150 health. Losing the other 150 moves the remaining 37.5, so a side that is wiped out
    // ends at 0.
    const float moved = loser * static_cast<float>(taken) / static_cast<float>(health);
    loser -= moved;
    winner += moved;
    health -= taken;
}

void PvpSilderManager::OnFrame() {
    const float target = _currentplayerPercentage / 100;
    float& fill = _playerSilder->fillAmount;
    // The clamp stops a long frame from overshooting: at rate 4, a frame of 0.25 seconds or more
    // lands exactly on the target.
    fill += (target - fill) * std::clamp(Time::deltaTime() * FillRate, 0.f, 1.f);
    if (edgeMark) {
        // Kept within the bar, clear of the flags at its ends.
        const float width = _playerSilder->node().rect().size().x;
        // Half the mark's width as a fraction of the bar: 40 on a bar of 400 gives 0.05, keeping
        // the mark between 0.05 and 0.95. The cap of 0.5 keeps the clamp's lower bound from
        // passing its upper one.
        const float margin = width > 0 ? std::min(0.5f, edgeMark->rect().size().x / 2 / width) : 0.5f;
        Anchoring place = edgeMark->anchoring();
        place.anchorMin = place.anchorMax = {std::clamp(fill, margin, 1 - margin), 0.5f};
        edgeMark->SetAnchoring(place);
    }
}
