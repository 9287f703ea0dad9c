#include "battle/fighter/BaseCharacterController.h"
#include "battle/fighter/CharacterAnim.h"
#include "battle/fighter/CharacterHpBar.h"
#include "battle/fighter/MainCharacter.h"
#include "battle/tasks/CharacterAttackTask.h"
#include "battle/tasks/CharacterEndGameTask.h"
#include "battle/tasks/CharacterIdleTask.h"
#include "battle/tasks/CharacterMoveTask.h"
#include "battle/tasks/CharacterPickUpTask.h"
#include "battle/tasks/CharacterStunTask.h"
#include "battle/tasks/CharacterWaitForStart.h"
#include "battle/tasks/ContinueTask.h"
#include "battle/tasks/MoveRandomTask.h"
#include "battle/tasks/special/I_AttackTask.h"
#include "battle/tasks/special/JokerAttackTask.h"
#include "battle/tasks/special/LAttackTask.h"
#include "battle/tasks/special/ThorAttackTask.h"
#include "battle/tasks/special/V_AttackTask.h"
#include "battle/tasks/special/W_AttackTask.h"
#include "data/CharacterDataManager.h"
#include "engine/anim/BoneFollower.h"
#include "templates/Templates.h"

namespace {

constexpr Vec2 BodySize{0.9f, 1.5f};

/// A node that keeps to a bone of the fighter.
Node& Bone(MainCharacter& fighter, const std::string& name) {
    Node& bone = fighter.node().AddChild(name);
    bone.Add<engine::BoneFollower>().Follow(*fighter.anim->skeleton, name);
    return bone;
}

template <std::derived_from<BaseCharacterModule> T>
T& AddModule(MainCharacter& fighter, std::string name) {
    T& module = fighter.node().AddChild(std::move(name)).Add<T>();
    module.setSameState = fighter.setSameState;
    module.SetRoot(fighter);
    fighter.subMachines.push_back(module);
    return module;
}

bool IsHeld(const engine::Rig& rig, int bone) {
    return bone >= 0 && (rig.bones[bone].name.starts_with("arm") || IsHeld(rig, rig.bones[bone].parent));
}

/// From the feet to the top of the head or hat, in units. What the figure holds does not count.
float HeightOf(const SkeletonAsset& asset) {
    const engine::Rig& rig = asset.rig;
    const engine::RigPose pose(rig);
    float top = 0;
    for (int slot = 0; slot < std::ssize(rig.slots); ++slot) {
        const engine::RigPose::Piece piece = pose.PieceOf(slot, rig.FindSkin("evolved").value_or(0));
        const Sprite* sprite = piece.part == engine::Rig::NoPart ? nullptr : asset.sprites[piece.part];
        if (!sprite || IsHeld(rig, rig.slots[slot].bone)) continue;
        top = std::max(top, (piece.placement * Vec2(sprite->content.center().x, sprite->content.max.y)).y);
    }
    return top / engine::PixelsPerUnit;
}

void AddFigure(MainCharacter& fighter) {
    auto& anim = AddModule<CharacterAnim>(fighter, "Anim");
    anim.skeleton = anim.node().AddChild("Skeleton").Add<Skeleton>(*fighter.dataSave->rigData().dataAsset);
    anim.skeleton->SetAnimation(EnumUtil::Name(AnimID::Idle), true);
    anim.UpdateLayer();
    fighter.anim = anim;
    fighter.height = HeightOf(*fighter.dataSave->rigData().dataAsset);
    // Projectiles aim at the belly; without one in the rig's table they aim at the feet.
    if (const BoneData* belly = fighter.dataSave->GetBoneData(BoneID::Bung)) {
        fighter.boneBung = Bone(fighter, belly->name);
    } else {
        Log::Error("{} thieu bone bung ", fighter.id);
        fighter.boneBung = fighter.node();
    }
}

/// Each task has a node of its own.
template <std::derived_from<CharacterTask> T>
T& AddTask(BaseCharacterController& controller, std::string name) {
    T& task = controller.node().AddChild(std::move(name)).Add<T>();
    task.SetRoot(*controller.root);
    return task;
}

/// Six of the letter fighters attack in a way of their own.
AttackCycle& AddKindOfAttack(BaseCharacterController& controller) {
    switch (controller.root->id) {
        case ItemID::I: return AddTask<I_AttackTask>(controller, "Attack");
        case ItemID::J: return AddTask<JokerAttackTask>(controller, "Attack");
        case ItemID::L: return AddTask<LAttackTask>(controller, "Attack");
        case ItemID::V: return AddTask<V_AttackTask>(controller, "Attack");
        case ItemID::W: return AddTask<W_AttackTask>(controller, "Attack");
        case ItemID::T: {
            auto& thunder = AddTask<ThorAttackTask>(controller, "Attack");
            thunder.boneVk = Bone(*controller.root, "weaponTip");
            return thunder;
        }
        default: return AddTask<CharacterAttackTask>(controller, "Attack");
    }
}

CharacterTask& AddAttack(BaseCharacterController& controller) {
    MainCharacter& fighter = *controller.root;
    AttackCycle& attack = AddKindOfAttack(controller);
    attack.boneTay = Bone(fighter, "muzzle");
    attack.boneTayXuong = Bone(fighter, "muzzleLow");
    return attack;
}

void AddTasks(MainCharacter& fighter) {
    auto& controller = AddModule<BaseCharacterController>(fighter, "Controller");
    CharacterTask& attack = AddAttack(controller);
    auto& move = AddTask<CharacterMoveTask>(controller, "Move");
    auto& wander = AddTask<MoveRandomTask>(controller, "MoveRandom");
    attack.loop = move.loop = wander.loop = true;
    move.moveSpeed = fighter.dataSave->moveSpeed;
    wander.moveSpeed = fighter.dataSave->moveSpeed / 2;

    controller.taskList = {AddTask<CharacterWaitForStart>(controller, "Wait"), attack, move};
    controller.moveTask = move;
    controller.moveRandomTask = wander;
    controller.idleTask = AddTask<CharacterIdleTask>(controller, "Idle");
    controller.stunTask = AddTask<CharacterStunTask>(controller, "Stun");
    controller.pickUpTask = AddTask<CharacterPickUpTask>(controller, "PickUp");
    controller.continueTask = AddTask<ContinueTask>(controller, "Continue");
    controller.dieTask = AddTask<CharacterDieTask>(controller, "Die");
    controller.endGameTask = AddTask<CharacterEndGameTask>(controller, "EndGame");
}

Node& BuildFighter(Node& parent, const CharacterData& record) {
    Node& root = parent.AddChild("Fighter");
    auto& fighter = root.Add<MainCharacter>();
    fighter.id = record.id;
    fighter.dataSave = &record;
    fighter.setSameState = false;  // However many tell it to start, it starts once.
    fighter.collider2D =
        root.Add<engine::BoxCollider2D>(engine::Collider2D::Kind::Trigger, BodySize, Vec2(0, BodySize.y / 2));
    AddFigure(fighter);
    AddModule<CharacterHpBar>(fighter, "HpBar");
    AddTasks(fighter);
    return root;
}

}  // namespace

void AddFighterTemplates(std::vector<Template>& templates) {
    const CharacterDataManager& catalogue = CharacterDataManager::Instance();
    for (const ItemID id : catalogue.AllIDs()) {
        const CharacterData* record = catalogue.Get(id);
        templates.push_back(Template::Of<MainCharacter>(
            std::string(EnumUtil::Name(id)), [record](Node& parent) -> Node& { return BuildFighter(parent, *record); },
            {.id = id}));
    }
}
