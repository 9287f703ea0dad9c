/*
 * Runs a fighter from set-up to death and passes frames, state changes and hits on to its modules.
 * `Setup` initialises the fighter with its modules and enters it in a list shared by both sides,
 * which `Living` filters. Both kinds of hit lower the hit points through `SetHp`, which tells the
 * listeners and may end in death, so the code after that call must check that the fighter still
 * exists.
 */
#include "battle/fighter/MainCharacter.h"

#include "battle/board/Slot.h"
#include "battle/fighter/CharacterAnim.h"
#include "battle/fighter/DmgItem.h"
#include "battle/fighter/FxItem.h"
#include "battle/fighter/GoldItem.h"
#include "battle/scene/BattleManager.h"
#include "content/Content.h"
#include "core/BaseScene.h"
#include "core/GameEvent.h"
#include "data/ItemType.h"
#include "data/User.h"
#include "engine/base/Random.h"

MainCharacter* MainCharacter::Emit(ItemID id) {
    const Template* original =
        Content::GetPrefab<MainCharacter>([id](const Template& candidate) { return candidate.traits.id == id; });
    if (original) return Content::Emit<MainCharacter>(original);
    Log::Error("There is no fighter {}", id);
    return nullptr;
}

void MainCharacter::Setup(ItemID fighterID, AnimID appearance) {
    id = fighterID;
    canTarget = true;
    appearAnim = appearance;
    // Fixes how many modules `modules()` covers. It is 0 before this, so an earlier frame or state
    // change reaches none, and a module appended later is left out until the next set-up.
    subMachineCount = subMachines.size();
    BaseInit();
    // Drops entries whose fighter has gone, and this fighter's own, so that a second set-up lists
    // it once, at the end.
    std::erase_if(characterList, [this](Ref<MainCharacter> listed) { return !listed || listed.Get() == this; });
    characterList.push_back(this);
}

bool MainCharacter::LoadConfigData() {
    userHero = User::Instance().GetHero(id);
    data = std::make_shared<CharacterData>(dataSave->CreateInstance(characterSide, 0));
    return true;
}

void MainCharacter::Init() {
    for (const Ref<BaseCharacterModule> module : modules()) {
        // The root comes first because a module's `Init` may read it, as the health bar does for
        // the height and the side.
        module->SetRoot(*this);
        module->BaseInit();
    }
}

void MainCharacter::OnActivate() {
    GameEvent::OnStartGame.AddListener(this, &MainCharacter::OnStartGame);
    GameEvent::OnEndGame.AddListener(this, &MainCharacter::OnEndGame);
}

void MainCharacter::OnDeactivate() {
    GameEvent::OnStartGame.RemoveListeners(this);
    GameEvent::OnEndGame.RemoveListeners(this);
}

void MainCharacter::OnBegin() {
    if (BaseScene::CurrentMode != GameMode::DefendMode) return;
    const BattleManager* battle = BattleManager::Instance();
    // A fighter that joins a running battle has missed the start event, so it starts itself.
    if (battle && battle->HasStarted() && !battle->HasEnded()) OnStartGame();
}

void MainCharacter::OnStartGame() {
    if (!isFake) ChangeState(State::Start);
}

void MainCharacter::OnEndGame(bool isWin) {
    if (isWin == IsPlayer()) ChangeState(isWin ? State::Win : State::Lose);
}

void MainCharacter::OnUpdate() {
    BaseCharacter::OnUpdate();
    for (const Ref<BaseCharacterModule> module : modules()) module->OnUpdate();
}

void MainCharacter::ChangeState(State newState, State oldState, const BaseCharacter*,
                                const TransferData& transferData) {
    BaseCharacter::ChangeState(newState, oldState, this, transferData);
    // A death may end the battle, and so come back here with another state, before the modules have heard of it.
    if (InDeadState()) newState = GetState();
    for (const Ref<BaseCharacterModule> module : modules()) {
        if (module) module->ChangeState(newState, oldState, this, transferData);
    }
}

void MainCharacter::SetHp(int hp) {
    // The value is stored before the event, as listeners read it from `data`, and death comes
    // last, so the health bar is still there to be emptied.
    data->hp = hp;
    hpChanged.Invoke();
    if (hp <= 0) ChangeState(State::Die);
}

void MainCharacter::GetHit(MainCharacter* reason, int dmg, AnimDirection direction, ItemID hitFx, Vec3 hitPos) {
    if (!IsLiving() || !canHit) return;
    SetHp(data->hp - dmg);
    // `alive()` asks whether the object exists, not whether it has hit points. A killing blow that
    // leaves the fighter in place still reaches the modules and shows its number; one that
    // destroyed the fighter stops here.
    if (!alive()) return;
    if (reason) {
        hitDirection = reason->node().position().x > node().position().x ? Direction::Right : Direction::Left;
    } else {
        // With no attacker to compare positions with, the hit counts as coming from behind: a
        // fighter facing right is hit from the left.
        hitDirection = DirectionUtil::Opposite(anim->direction());
    }
    attackDirection = direction;
    for (const Ref<BaseCharacterModule> module : modules()) module->GetHit(reason, dmg, direction);
    ShowHit(dmg, hitFx, hitPos);
}

void MainCharacter::GetHitBySkill(int dmg, AnimDirection direction, ItemID hitFx, Vec3 hitPos) {
    // Unlike `GetHit`, this does not ask for `canHit`.
    if (!IsLiving()) return;
    SetHp(data->hp - dmg);
    if (!alive()) return;
    hitDirection = Direction::Left;
    attackDirection = direction;
    for (const Ref<BaseCharacterModule> module : modules()) module->GetHitBySkill(dmg, direction);
    // A skill that does no damage still reaches the modules, but shows neither number nor effect.
    if (dmg > 0) ShowHit(dmg, hitFx, hitPos);
}

void MainCharacter::ShowHit(int dmg, ItemID hitFx, Vec3 hitPos) {
    // The defend mode leaves out the numbers but keeps the hit effects. A hit for 25 is handed on
    // as -25.
    if (BaseScene::CurrentMode != GameMode::DefendMode) {
        ContentPoolable::Emit<DmgItem>(ItemID::DmgItem)->Show(*this, -dmg, hitDirection);
    }
    if (FxItem* effect = FxItem::Spawn(hitFx, node().position() + hitPos)) {
        effect->node().SetLocalScale(Random::Cosmetic().Range(1.f, 2.f));
    }
}

void MainCharacter::OnDie() {
    collider2D->SetEnabled(false);
    GameEvent::OnCharacterDie.Invoke(characterSide);
    GameEvent::OnMainCharacterDie.Invoke(this);
    GameEvent::OnKillICE.Invoke(this);
    if (BaseScene::CurrentMode != GameMode::DefendMode) return;

    GameEvent::OnCharacterDieDefendMode.Invoke(characterSide, id, slot.Get());
    if (!IsPlayer()) ShowGoldDrop();
    // Comes last, since the events and the gold above still use this fighter's side, slot and
    // position.
    if (x2Atk) Kill();
}

void MainCharacter::ShowGoldDrop() {
    const BattleManager* battle = BattleManager::Instance();
    const bool melee = ItemType::IsMeele(id);
    // A fighter that is neither of the two kinds shows no gold, as it has no price to work from.
    if (!battle || !(melee || ItemType::IsRange(id))) return;
    const int price = melee ? User::Instance().GoldBuyMeele() : User::Instance().GoldBuyRange();
    // The amount is a share of the buying price: a price of 100 with a `GoldDropPerKill` of 5
    // shows 20.
    ContentPoolable::Emit<GoldItem>(ItemID::goldItem)->Show(*this, price / battle->GoldDropPerKill);
}
