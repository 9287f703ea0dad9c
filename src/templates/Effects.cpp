#include "battle/fighter/FxItem.h"
#include "engine/render/ParticleSystem.h"
#include "templates/LookParts.h"
#include "templates/Templates.h"

namespace {

Node& BuildEffect(Node& parent, const Look& look) {
    Node& root = parent.AddChild("Effect");
    auto& effect = root.Add<FxItem>();
    const look::Parts parts = look::Picture(root, look);
    look::SetLiveTime(effect, look);
    effect.sortingGroup = parts.group;
    effect.follower = root.Add<engine::BoneFollower>();
    if (look.sound) effect.clips = {*look.sound};
    // What celebrates on a screen goes on while that pauses the game.
    static_cast<ParticleSystem&>(parts.picture).unscaledTime = look.layer == engine::SortingLayer::UI;
    return root;
}

}  // namespace

void AddEffectTemplates(std::vector<Template>& templates) {
    for (const auto& [id, look] : look::All().all()) {
        // One with a radius does damage, and is a projectile.
        if (!look.effect || look.radius > 0) continue;
        templates.push_back(Template::Of<FxItem>(
            std::string(EnumUtil::Name(id)), [look = look](Node& parent) -> Node& { return BuildEffect(parent, look); },
            {.id = id, .reused = true}));
    }
}
