/*
 * Simulates and draws the particles of one effect, keeping a state for each emitter at the same
 * index as in the effect. `Play` resets the clock and the counts but emits nothing itself.
 * `OnAnimate` then moves the living particles, erases those past their life, and emits until
 * `emitted` reaches what `Due` gives for the clock. `Draw` leaves the particles as they are and
 * works out their size, turn and alpha from their age.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Random.h"
#include "engine/render/Painter.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

float Sample(ParticleEffect::Spread spread) {
    return Random::Cosmetic().Range(spread.min, spread.max);
}

/// Each particle of a burst has its own slice of the directions, so that a small burst is never lopsided.
ParticleEffect::Spread Directions(const ParticleEffect::Emitter& emitter, int index) {
    // Also keeps a burst of 0 from the division below. With a burst of 4 over 0 to 360 degrees,
    // index 1 gets 90 to 180.
    if (index >= emitter.burst) return emitter.direction;
    const float slice = (emitter.direction.max - emitter.direction.min) / static_cast<float>(emitter.burst);
    const float from = emitter.direction.min + slice * static_cast<float>(index);
    return {from, from + slice};
}

template <class T>
T Pick(const std::vector<T>& choices) {
    // `choices` must not be empty, since an element is taken in any case.
    return choices[Random::Cosmetic().Range(0, static_cast<int>(choices.size()))];
}

/// The most particles that an emitter can have at once, so that it never needs more room; a repeating one keeps all
/// that it has emitted. Within reason, for an effect whose numbers are wild.
std::size_t MostAtOnce(const ParticleEffect::Emitter& emitter, bool loop) {
    constexpr float Reasonable = 256;
    const float longest = emitter.repeat ? emitter.duration : std::max(emitter.life.min, emitter.life.max);
    // Particles older than the longest life are gone, so only that much emission counts: burst 3,
    // rate 10, duration 5 and a life of 1 to 2 make 3 + 20 + 1 = 24.
    const float emitting = loop && !emitter.repeat ? longest : std::min(emitter.duration, longest);
    // Clamped while still a float, so that a huge or negative number is never cast. It is only a
    // reserve: past it the vector grows.
    return static_cast<std::size_t>(
        std::clamp(emitter.burst + std::ceil(emitter.rate * emitting) + 1, 0.f, Reasonable));
}

}  // namespace

ParticleSystem::ParticleSystem(const ParticleEffect& effect) : effect_(effect), emitters_(effect.emitters.size()) {
    for (std::size_t i = 0; i < emitters_.size(); ++i) {
        emitters_[i].particles.reserve(MostAtOnce(effect.emitters[i], effect.loop));
    }
}

void ParticleSystem::Play() {
    time_ = 0;
    emitting_ = true;
    for (std::size_t i = 0; i < emitters_.size(); ++i) {
        emitters_[i].emitted = 0;
        // These do not die while the system emits, so each new start would otherwise add another
        // set.
        if (effect_.emitters[i].repeat) emitters_[i].particles.clear();
    }
}

std::size_t ParticleSystem::particleCount() const {
    std::size_t count = 0;
    for (const EmitterState& state : emitters_) count += state.particles.size();
    return count;
}

void ParticleSystem::OnActivate() {
    if (playOnActivate) Play();
}

void ParticleSystem::OnDeactivate() {
    Stop();
    // Otherwise a move made while inactive would count as drift on the first frame back.
    lastPosition_.reset();
    for (EmitterState& state : emitters_) state.particles.clear();
}

// Counted from the start, not frame by frame, so that short frames lose no fractions: at rate 10,
// 0.25 seconds give 2 and 0.35 give 3. The burst falls due whole once the delay is over, and
// looping does not repeat it.
int ParticleSystem::Due(const ParticleEffect::Emitter& emitter) const {
    const float elapsed = time_ - emitter.delay;
    if (!emitting_ || elapsed < 0) return 0;
    return emitter.burst +
           static_cast<int>(emitter.rate * (effect_.loop ? elapsed : std::min(elapsed, emitter.duration)));
}

ParticleSystem::Particle ParticleSystem::Emit(const ParticleEffect::Emitter& emitter, int index) {
    // One heading serves both the place on the radius and the velocity, so a positive speed leads
    // outwards.
    const Vec2 heading = Rotated({1, 0}, Sample(Directions(emitter, index)));
    const Vec2 inBox{Sample({-0.5f, 0.5f}), Sample({-0.5f, 0.5f})};
    return {.sprite = Pick(emitter.sprites),
            .color = Pick(emitter.colors),
            .position = emitter.offset + inBox * emitter.box + heading * Sample(emitter.radius),
            .velocity = heading * Sample(emitter.speed),
            .angle = Sample(emitter.angle),
            .spin = Sample(emitter.spin),
            .tumble = Sample(emitter.tumble),
            .scale = Sample(emitter.scale),
            .life = Sample(emitter.life)};
}

Vec2 ParticleSystem::TakeDrift() {
    const std::optional<Vec3> last = std::exchange(lastPosition_, node().position());
    // The old place seen from the new one, negated: after a move of 3 to the right it lies at -3,
    // and the drift is 3. The first call has no old place and gives none.
    const Vec2 drift = last ? -Vec2(node().ToLocal(*last)) / pixelSize() : Vec2(0);
    // Positions are only ever added to, so one infinite or NaN drift would spoil them for good.
    return std::isfinite(drift.x + drift.y) ? drift : Vec2(0);
}

void ParticleSystem::OnAnimate() {
    const float step = Time::Delta(unscaledTime);
    const Vec2 drift = effect_.trail ? TakeDrift() : Vec2(0);
    time_ += step;
    for (std::size_t i = 0; i < emitters_.size(); ++i) {
        const ParticleEffect::Emitter& emitter = effect_.emitters[i];
        EmitterState& state = emitters_[i];
        // Exponential, so that two steps of 0.01 slow as much as one of 0.02.
        const float slowing = std::exp(-emitter.drag * step);
        for (Particle& particle : state.particles) {
            particle.age += step;
            // An age of 2.3 in a life of 2 becomes 0.3. After `Stop` the age runs on, and the
            // particle is erased below.
            if (emitter.repeat && emitting_) particle.age = std::fmod(particle.age, particle.life);
            particle.velocity = (particle.velocity - Vec2(0, emitter.gravity * step)) * slowing;
            particle.position += particle.velocity * step - drift;
            particle.angle += particle.spin * step;
        }
        // Before emitting, so that new particles are first drawn at age 0, where they were made.
        std::erase_if(state.particles, [](const Particle& particle) { return particle.age >= particle.life; });
        for (; state.emitted < Due(emitter); ++state.emitted) state.particles.push_back(Emit(emitter, state.emitted));
    }
}

void ParticleSystem::Draw(Painter& painter) {
    for (std::size_t i = 0; i < emitters_.size(); ++i) {
        const ParticleEffect::Emitter& emitter = effect_.emitters[i];
        // Set for each emitter, so that an additive one does not pass its material on to the next.
        painter.material = emitter.additive ? Material::Additive : material;
        for (const Particle& particle : emitters_[i].particles) {
            const float t = particle.age / particle.life;
            const float angle = particle.angle + (emitter.aligned ? AngleOf(particle.velocity) : 0);
            // The cosine narrows the width to nothing at 90 degrees and mirrors the sprite at 180.
            const Vec2 turned{std::cos(glm::radians(particle.tumble * particle.age)), 1};
            const Vec2 scale = turned * emitter.stretch * particle.scale * emitter.scaleOverLife.At(t, 1);
            painter.Draw(*particle.sprite, Affine::From(particle.position, angle, scale),
                         particle.color.WithAlpha(particle.color.a * emitter.alphaOverLife.At(t, 1)));
        }
    }
}

}  // namespace engine
