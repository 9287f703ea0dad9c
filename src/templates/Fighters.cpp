#include "battle/fighter/BaseCharacterController.h"
#include "battle/fighter/CharacterAnim.h"
#include "battle/fighter/MainCharacter.h"
#include "content/Template.h"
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

void AddFigure(MainCharacter& fighter) {
    auto& anim = AddModule<CharacterAnim>(fighter, "Anim");
    anim.skeleton = anim.node().AddChild("Skeleton").Add<Skeleton>(*fighter.dataSave->rigData().dataAsset);
    anim.skeleton->SetAnimation(EnumUtil::Name(AnimID::Idle), true);
    anim.UpdateLayer();
    fighter.anim = anim;
    fighter.boneBung = Bone(fighter, fighter.dataSave->GetBoneData(BoneID::Bung)->name);
}

void AddTasks(MainCharacter& fighter) {
    AddModule<BaseCharacterController>(fighter, "Controller");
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
