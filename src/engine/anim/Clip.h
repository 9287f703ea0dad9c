#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Curve.h"
#include "engine/scene/Node.h"

namespace engine {

/// A keyframe animation of an object's own nodes, put together in its recipe and played by an `Animator`.
///
///     Clip("Open", 0.3f).Scale(panel, {{0, 0.6f}, {0.3f, 1, Ease::OutBack}}).Fade(group, {{0, 0}, {0.1f, 1}})
class Clip {
public:
    using FloatKeys = std::vector<Curve<float>::Key>;
    using Vec2Keys = std::vector<Curve<Vec2>::Key>;

    Clip(std::string clipName, float seconds, bool looping = false)
        : name(std::move(clipName)), length(seconds), loop(looping) {}

    /// Offsets from wherever else the node is put.
    Clip& Move(Node& node, Vec2Keys keys);
    Clip& Scale(Node& node, FloatKeys keys);
    Clip& Stretch(Node& node, Vec2Keys keys);
    Clip& Rotate(Node& node, FloatKeys degrees);
    /// For whatever has `SetAlpha`.
    template <class T>
    Clip& Fade(T& target, FloatKeys keys) {
        return Track(target, std::move(keys), [](T& faded, float alpha) { faded.SetAlpha(alpha); });
    }
    /// Calls `apply` with the target and the curve's value, for as long as the target lives.
    template <class T, class Key, class Apply>
    Clip& Track(T& target, std::vector<Key> keys, Apply apply) {
        tracks_.push_back([ref = LastingRef<T>(target), curve = Curve<decltype(Key::value)>{std::move(keys)},
                           apply](float time) mutable {
            if (ref) apply(*ref, curve.At(time));
        });
        return *this;
    }
    /// Calls `action` when the clip passes `time`.
    Clip& Call(float time, std::function<void()> action);

    std::string name;
    float length;
    bool loop;

private:
    friend class Animator;

    struct Cue {
        float time;
        std::function<void()> action;
    };

    std::vector<std::function<void(float time)>> tracks_;
    std::vector<Cue> cues_;  ///< In order of time.
};

}  // namespace engine
