#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

#include "engine/scene/Time.h"

namespace engine {

/// How far an animation has played, and which of its cues it has passed.
class Playhead {
public:
    Playhead() = default;
    Playhead(float length, bool loop, double start = 0) : length_(length), loop_(loop && length > 0), elapsed_(start) {}

    void Advance(float seconds) { elapsed_ += seconds; }

    /// Since the start, across loops.
    double elapsed() const { return elapsed_; }
    /// Within the animation.
    float time() const {
        return static_cast<float>(loop_ ? std::fmod(elapsed_, length_) : finished() ? length_ : elapsed_);
    }
    bool finished() const { return !loop_ && Reached(length_); }
    bool Reached(double seconds) const { return elapsed_ + Time::Tolerance >= seconds; }

    /// The next of the cues, which are in order of `time`, that has been passed but not yet taken.
    template <class Cue>
    const Cue* TakeCue(const std::vector<Cue>& cues) {
        if (cues.empty()) return nullptr;
        const std::size_t lap = cuesTaken_ / cues.size();
        const Cue& cue = cues[cuesTaken_ % cues.size()];
        if ((lap > 0 && !loop_) || !Reached(static_cast<double>(lap) * length_ + cue.time)) return nullptr;
        ++cuesTaken_;
        return &cue;
    }
    /// Whether no cue has been taken since this playhead was made; after a cue's action, that means a restart.
    bool fresh() const { return cuesTaken_ == 0; }

private:
    float length_ = 0;
    bool loop_ = false;
    double elapsed_ = 0;
    std::size_t cuesTaken_ = 0;
};

}  // namespace engine
