/*
 * Runs one clip at a time by sending the playhead's time to each of its tracks, then firing the
 * cues it has passed.
 */
#include "engine/anim/Animator.h"

namespace engine {

const Clip* Animator::FindClip(std::string_view name) const {
    const auto found = std::ranges::find(clips_, name, &Clip::name);
    return found == clips_.end() ? nullptr : &*found;
}

void Animator::Play(std::string_view name) {
    const Clip* clip = FindClip(name);
    if (!clip) return Log::Error("{} has no clip named {}", node().name, name);
    current_ = clip;
    Rewind();
}

void Animator::Rewind() {
    if (!current_) return;
    playhead_ = Playhead(current_->length, current_->loop);
    Pose();
}

void Animator::OnActivate() {
    if (!defaultClip.empty()) Play(defaultClip);
}

void Animator::Pose() {
    for (const auto& track : current_->tracks_) track(playhead_.time());
}

void Animator::Advance(float seconds) {
    if (!current_) return;
    playhead_.Advance(seconds);
    Pose();
    // A cue's action may stop the animator, hence the check of current_ on each turn, or start a
    // clip, whose fresh playhead ends this step so that its own cues wait for the next.
    while (const Clip::Cue* cue = current_ ? playhead_.TakeCue(current_->cues_) : nullptr) {
        cue->action();
        if (playhead_.fresh()) return;
    }
    if (playhead_.finished()) Stop();
}

}  // namespace engine
