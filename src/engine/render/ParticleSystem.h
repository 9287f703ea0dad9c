#pragma once

#include <optional>

#include "engine/render/ParticleEffect.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Plays a particle effect around its node. Deactivating it clears the particles.
class ParticleSystem : public Renderer {
public:
    /// The effect must outlive the system, as those of `Resources` do.
    explicit ParticleSystem(const ParticleEffect& effect);

    /// Emits from the start again; particles that are still flying carry on, and repeating ones are replaced.
    void Play();
    /// Emits no more, and lets repeating particles end.
    void Stop() { emitting_ = false; }
    std::size_t particleCount() const;
    const ParticleEffect& effect() const { return effect_; }

    void Draw(Painter& painter) override;

    bool playOnActivate = true;
    bool unscaledTime = false;

protected:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnAnimate() override;

private:
    struct Particle {
        const Sprite* sprite;
        Color color;
        Vec2 position;
        Vec2 velocity;
        float angle;
        float spin;
        float tumble;
        float scale;
        float life;
        float age = 0;
    };
    struct EmitterState {
        std::vector<Particle> particles;
        int emitted = 0;
    };

    /// `index` counts the emitter's particles, those of the burst first.
    static Particle Emit(const ParticleEffect::Emitter& emitter, int index);
    /// How many the emitter should have emitted by now.
    int Due(const ParticleEffect::Emitter& emitter) const;
    /// How far the node has moved since the last frame, in design pixels along its own axes.
    Vec2 TakeDrift();

    const ParticleEffect& effect_;
    std::vector<EmitterState> emitters_;
    std::optional<Vec3> lastPosition_;
    float time_ = 0;
    bool emitting_ = false;
};

}  // namespace engine
