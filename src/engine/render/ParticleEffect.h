#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Curve.h"
#include "engine/render/Sprite.h"

namespace engine {

class Json;

/// What a particle system emits; docs/assets.md explains the fields. Design pixels, y upward, degrees
/// counter-clockwise, seconds.
struct ParticleEffect {
    /// Each particle draws its own value from this.
    struct Spread {
        float min = 0;
        float max = 0;
    };

    struct Emitter {
        std::vector<const Sprite*> sprites;
        std::vector<Color> colors;
        bool additive = false;

        float delay = 0;
        int burst = 0;
        float rate = 0;
        float duration = 0;
        bool repeat = false;  ///< Particles start their curves again instead of dying.

        Vec2 offset{0};
        Vec2 box{0};
        Spread radius;
        Spread direction{0, 360};
        Spread speed;
        float gravity = 0;
        float drag = 0;

        Spread life{1, 1};
        Spread scale{1, 1};
        Vec2 stretch{1};
        Spread angle;
        Spread spin;
        Spread tumble;  ///< Degrees a second about the sprite's own upright axis, as a tossed coin turns.
        bool aligned = false;
        Curve<float> scaleOverLife;
        Curve<float> alphaOverLife;
    };

    static ParticleEffect Load(const Json& json);

    /// From the start until the last particle is gone, when it does not loop.
    float length() const;

    std::vector<Emitter> emitters;  ///< Back to front.
    bool loop = false;              ///< Emitters with a rate never stop.
    bool trail = false;             ///< Particles stay behind when the node moves.
};

}  // namespace engine
