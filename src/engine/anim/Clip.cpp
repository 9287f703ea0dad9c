/*
 * Turns movements into tracks that each set one property of a node, and keeps cues sorted by time,
 * as Playhead::TakeCue needs.
 */
#include "engine/anim/Clip.h"

namespace engine {

Clip& Clip::Move(Node& node, Vec2Keys keys) {
    // Adds just the change since the last call, so other moves of the node survive: offsets of 10,
    // then 15 add 10, then 5.
    return Track(node, std::move(keys), [applied = Vec2(0)](Node& moved, Vec2 offset) mutable {
        moved.SetAnchoredPosition(moved.anchoredPosition() + offset - std::exchange(applied, offset));
    });
}

Clip& Clip::Scale(Node& node, FloatKeys keys) {
    return Track(node, std::move(keys), [](Node& scaled, float scale) { scaled.SetLocalScale(scale); });
}

Clip& Clip::Stretch(Node& node, Vec2Keys keys) {
    return Track(node, std::move(keys), [](Node& scaled, Vec2 scale) { scaled.SetLocalScale({scale, 1}); });
}

Clip& Clip::Rotate(Node& node, FloatKeys degrees) {
    return Track(node, std::move(degrees), [](Node& turned, float angle) { turned.SetAngle(angle); });
}

Clip& Clip::Call(float time, std::function<void()> action) {
    // Cues of equal time keep the order in which they were added.
    cues_.insert(std::ranges::upper_bound(cues_, time, {}, &Cue::time), {time, std::move(action)});
    return *this;
}

}  // namespace engine
