/*
 * Turns a Look, which is plain data, into nodes and components. Picture builds what is seen under
 * one sorting group, from back to front: backing, trail, picture. Dress does the same for a pooled
 * item and adds its life time and sound.
 */
#include "templates/LookParts.h"

#include "content/AudioAssistant.h"
#include "engine/Engine.h"
#include "engine/anim/Skeleton.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Time.h"

namespace look {
namespace {

class Spin : public Component {
public:
    explicit Spin(float degreesPerSecond) : speed_(degreesPerSecond) {}

protected:
    void OnAnimate() override { node().SetAngle(node().angle() + speed_ * Time::deltaTime()); }

private:
    float speed_;
};

// Plays on each activation, so a pooled item sounds again whenever it is reused.
class SoundOnAppear : public Component {
public:
    explicit SoundOnAppear(std::string sound) : sound_(std::move(sound)) {}

protected:
    void OnActivate() override { AudioAssistant::PlaySound(sound_); }

private:
    std::string sound_;
};

engine::Renderer& AddRenderer(Node& node, const Look& look) {
    // The first match wins: a look with both a rig and an effect shows only the rig.
    if (look.rig) return node.Add<Skeleton>(*look.rig);
    if (look.effect) return node.Add<ParticleSystem>(*look.effect);
    return node.Add<engine::SpriteRenderer>(look.sprite);
}

}  // namespace

const Looks& All() {
    return Engine::Get().store().Get<Looks>([] { return Looks::Load(); });
}

Parts Picture(Node& root, const Look& look, int order) {
    auto& group = root.Add<engine::SortingGroup>();
    group.sorting = {look.layer, order};
    if (look.backing) root.AddChild("Backing").Add<engine::SpriteRenderer>(look.backing);
    ParticleSystem* trail = look.trail ? &root.AddChild("Trail").Add<ParticleSystem>(*look.trail) : nullptr;

    Node& picture = root.AddChild("Picture");
    // Scale and spin apply to the picture alone; the backing and trail keep still.
    picture.SetLocalScale(look.scale);
    if (look.spin != 0) picture.Add<Spin>(look.spin);
    return {group, AddRenderer(picture, look), trail};
}

void SetLiveTime(ILiveContentPoolable& item, const Look& look) {
    // Without a life time the item is not ended by time.
    item.autoKill = look.liveTime.has_value();
    item.liveTime = look.liveTime.value_or(0);
}

void AddSound(Node& root, const Look& look) {
    if (look.sound) root.Add<SoundOnAppear>(*look.sound);
}

Parts Dress(ILiveContentPoolable& item, const Look& look, int order) {
    // Each call adds nodes and components, so dress an item once.
    SetLiveTime(item, look);
    AddSound(item.node(), look);
    return Picture(item.node(), look, order);
}

}  // namespace look
