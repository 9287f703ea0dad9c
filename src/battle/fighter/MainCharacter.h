#pragma once

#include "battle/fighter/BaseCharacterModule.h"
#include "battle/fighter/Direction.h"
#include "engine/physics/Collider2D.h"

class CharacterAnim;
class FxItem;
class Slot;
struct UserHero;

/// The root of a fighter: who it is, its hit points, and the state that its modules follow. Its origin is at its feet.
/// Fighters are never pooled, so `Kill` destroys one.
class MainCharacter : public BaseCharacter {
public:
    /// A new fighter that stands idle and takes no part in anything until it is set up. Null, and logged, for an
    /// identifier that names no fighter.
    static MainCharacter* Emit(ItemID id);

    /// The living fighters of a side in the order they were set up, without making a list. They may be hit and killed
    /// while it is walked, but none may be set up.
    static auto Living(CharacterSide side) {
        return characterList | std::views::transform(&Ref<MainCharacter>::Get) |
               std::views::filter([side](const MainCharacter* fighter) {
                   return fighter && fighter->characterSide == side && fighter->IsLiving();
               });
    }

    /// Once its side is set and it stands on its cell.
    void Setup(ItemID fighterID, AnimID appearance);
    /// Set up, not a fake, and with hit points left.
    bool IsLiving() const { return alive() && IsInit && !isFake && data->hp > 0; }
    bool IsPlayer() const { return characterSide == CharacterSide::Player; }
    CharacterSide opposingSide() const { return IsPlayer() ? CharacterSide::Enemy : CharacterSide::Player; }

    template <std::derived_from<BaseCharacterModule> T>
    T* GetModule() const {
        for (const Ref<BaseCharacterModule> module : subMachines) {
            if (T* match = dynamic_cast<T*>(module.Get())) return match;
        }
        return nullptr;
    }

    void OnUpdate() override;
    void ChangeState(State newState, State oldState = State::None, const BaseCharacter* sender = nullptr,
                     const TransferData& transferData = {}) override;
    void GetHit(MainCharacter* reason, int dmg, AnimDirection direction, ItemID hitFx = ItemID::None,
                Vec3 hitPos = {}) override;
    /// Also reaches a fighter that is being dragged.
    void GetHitBySkill(int dmg, AnimDirection direction, ItemID hitFx = ItemID::None, Vec3 hitPos = {}) override;

    /// The way to change `data->hp`. At 0 or less the fighter dies within the call.
    void SetHp(int hp);

    Ref<Slot> slot;
    CharacterSide characterSide = CharacterSide::Enemy;
    ItemID id = ItemID::None;
    UserHero* userHero = nullptr;  ///< The profile's; null for a fighter that the player cannot level up.
    std::vector<Ref<BaseCharacterModule>> subMachines;
    Ref<CharacterAnim> anim;
    Ref<Node> boneBung;  ///< The belly, which projectiles aim at.
    float height = 2;    ///< Of the standing figure, in units before the root's scale.
    Ref<engine::BoxCollider2D> collider2D;
    bool isFake = false;  ///< Only on show in an ad's bubble: it neither fights nor counts.
    AnimID appearAnim = AnimID::None;
    Ref<FxItem> x2Atk;  ///< A template may give one. With it, a fighter of the defend mode vanishes the moment it dies.
    bool ignoreHit = false;
    Direction hitDirection = Direction::Right;           ///< The side that the last hit came from.
    AnimDirection attackDirection = AnimDirection::Len;  ///< Of the last hit.
    bool canHit = true;
    bool canTarget = false;

    Event<> hpChanged;

protected:
    void OnActivate() override;
    void OnBegin() override;
    void OnFrame() override { OnUpdate(); }
    void OnDeactivate() override;

    bool LoadConfigData() override;
    void Init() override;
    void OnDie() override;

private:
    void OnStartGame();
    void OnEndGame(bool isWin);
    void ShowHit(int dmg, ItemID hitFx, Vec3 hitPos);
    void ShowGoldDrop();
    /// None until the fighter is set up.
    std::span<const Ref<BaseCharacterModule>> modules() const { return std::span(subMachines).first(subMachineCount); }

    static inline std::vector<Ref<MainCharacter>> characterList;

    std::size_t subMachineCount = 0;
};
