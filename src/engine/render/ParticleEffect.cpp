/*
 * Reads a particle effect from JSON and reports how long it runs. `Load` builds one emitter for
 * each entry, and the `Read` overloads fill its fields, leaving the default in place where a key
 * is absent. Unknown keys, empty sprite lists, unordered curves and impossible settings are
 * reported against the JSON element concerned, so mistakes surface at loading and not while the
 * effect plays.
 */
#include "engine/render/ParticleEffect.h"

#include "engine/Resources.h"
#include "engine/base/Json.h"

namespace engine {
namespace {

void Read(const Json& emitter, std::string_view key, ParticleEffect::Spread& spread) {
    const std::optional<Json> field = emitter.Find(key);
    if (!field) return;
    // A single number serves as both ends, so 2 means the same as the pair 2, 2: no variation.
    const Vec2 ends = field->IsNumber() ? Vec2(field->As<float>()) : field->As<Vec2>();
    spread = {ends.x, ends.y};
}

void Read(const Json& emitter, std::string_view key, Curve<float>& curve) {
    const std::optional<Json> field = emitter.Find(key);
    if (!field) return;
    for (const Json& entry : field->Elements()) {
        // An entry is a time, a value and optionally the name of an ease; without the third, the
        // key is linear.
        const std::optional<Ease> ease =
            entry.Elements().size() > 2 ? ParseEase(entry.At(2).As<std::string>()) : Ease::Linear;
        // `Fail` must not return, since the ease is dereferenced below.
        if (!ease) entry.At(2).Fail("is not an ease");
        const auto time = entry.At(0).As<float>();
        // Times have to rise strictly: after a key at 0.5, another at 0.5 is refused just as one
        // at 0.4 is.
        if (!curve.keys.empty() && time <= curve.keys.back().time) entry.Fail("is out of order");
        curve.keys.push_back({time, entry.At(1).As<float>(), *ease});
    }
}

template <class T>
void Read(const Json& emitter, std::string_view key, T& value) {
    // The present value doubles as the fallback. Spreads and float curves go to the overloads
    // above, which are preferred to a template.
    value = emitter.Get(key, value);
}

ParticleEffect::Emitter LoadEmitter(const Json& json) {
    // A new field needs its key here as well as a `Read` below, or files that use it are rejected.
    json.AllowOnly({"sprites",  "colors",  "additive",      "delay",         "burst",     "rate",
                    "duration", "offset",  "box",           "radius",        "direction", "speed",
                    "gravity",  "drag",    "life",          "scale",         "stretch",   "angle",
                    "spin",     "aligned", "scaleOverLife", "alphaOverLife", "repeat",    "tumble"});
    ParticleEffect::Emitter emitter;
    // The emitter holds pointers to sprites that belong to `Resources`, not copies.
    for (const Json& name : json["sprites"].Elements()) emitter.sprites.push_back(&Resources::GetSprite(name));
    if (emitter.sprites.empty()) json["sprites"].Fail("is empty");
    if (const std::optional<Json> colors = json.Find("colors")) {
        for (const Json& color : colors->Elements()) emitter.colors.push_back(color.As<Color>());
    }
    // The colour list is thus never empty, and an emitter without colours leaves its sprites
    // untinted.
    if (emitter.colors.empty()) emitter.colors.push_back(Color::White);

    Read(json, "additive", emitter.additive);
    Read(json, "delay", emitter.delay);
    Read(json, "burst", emitter.burst);
    Read(json, "rate", emitter.rate);
    Read(json, "duration", emitter.duration);
    Read(json, "repeat", emitter.repeat);
    Read(json, "offset", emitter.offset);
    Read(json, "box", emitter.box);
    Read(json, "radius", emitter.radius);
    Read(json, "direction", emitter.direction);
    Read(json, "speed", emitter.speed);
    Read(json, "gravity", emitter.gravity);
    Read(json, "drag", emitter.drag);
    Read(json, "life", emitter.life);
    Read(json, "scale", emitter.scale);
    Read(json, "stretch", emitter.stretch);
    Read(json, "angle", emitter.angle);
    Read(json, "spin", emitter.spin);
    Read(json, "tumble", emitter.tumble);
    Read(json, "aligned", emitter.aligned);
    Read(json, "scaleOverLife", emitter.scaleOverLife);
    Read(json, "alphaOverLife", emitter.alphaOverLife);
    // Both ends are checked because the pair is taken as written, without sorting.
    if (emitter.life.min <= 0 || emitter.life.max <= 0) json["life"].Fail("must be above 0");
    // Repeating is accepted with a burst but refused with a rate above 0.
    if (emitter.repeat && emitter.rate > 0) json["repeat"].Fail("would pile up the particles of a rate without end");
    return emitter;
}

}  // namespace

ParticleEffect ParticleEffect::Load(const Json& json) {
    json.AllowOnly({"emitters", "loop", "trail"});
    ParticleEffect effect{.loop = json.Get("loop", false), .trail = json.Get("trail", false)};
    for (const Json& emitter : json["emitters"].Elements()) effect.emitters.push_back(LoadEmitter(emitter));
    return effect;
}

float ParticleEffect::length() const {
    float longest = 0;
    for (const Emitter& emitter : emitters) {
        // The last particle may be born as the duration ends and then live its longest: a delay of
        // 0.5, a duration of 2 and a life of up to 1.5 make 4. Looping and repeating are not
        // counted, and without emitters the length is 0.
        longest = std::max(longest, emitter.delay + emitter.duration + emitter.life.max);
    }
    return longest;
}

}  // namespace engine
