/*
 * Translates an object's own animation names into clips of its `Animator`, and plays, stops or
 * awaits them. `OnCreate` fills the name table that `operator[]` reads, and the other methods look
 * clips up through that operator. Waiting is done by routines that check once a frame whether the
 * clip still plays.
 */
#include "content/ContentAnimation.h"

#include <stdexcept>

namespace {

constexpr float NearTheStart = 0.1f;  // Seconds.

}  // namespace

void ContentAnimation::OnCreate() {
    player_ = node().Get<Animator>();
    for (const Clip& entry : clips) {
        if (!entry.clip) continue;
        if (!clipNames_.emplace(entry.name, entry.clip->name).second) {
            throw std::invalid_argument(fmt::format("{} has two clips named {}", node().name, entry.name));
        }
        if (player_) player_->AddClip(*entry.clip);
    }
}

void ContentAnimation::OnFrame() {
    // `current_clip` is set only by `Play`, so a clip started directly on the `Animator` is not
    // advanced here unless a name is still set.
    if (ignoreTimeScale && Time::timeScale() == 0 && IsPlaying() && !current_clip.empty()) {
        player_->Advance(Time::unscaledDeltaTime());
    }
}

const engine::Clip* ContentAnimation::operator[](std::string_view name) const {
    const auto found = clipNames_.find(name);
    return found != clipNames_.end() && player_ ? player_->FindClip(found->second) : nullptr;
}

bool ContentAnimation::IsPlaying(std::string_view name) const {
    // Two names that stand for the same clip both count as playing.
    return IsPlaying() && player_->current() == (*this)[name];
}

void ContentAnimation::Play(std::string_view name) {
    const engine::Clip* clip = (*this)[name];
    if (!clip) return;
    current_clip = name;
    player_->Play(clip->name);
}

// A plain function rather than a coroutine, so `Play` does not wait for the routine's first step.
// The name is copied because the routine outlives the view.
Routine ContentAnimation::PlayAndWait(std::string_view name) {
    Play(name);
    return WhilePlaying(std::string(name));
}

Routine ContentAnimation::WhilePlaying(std::string name) {
    const Ref<ContentAnimation> self = this;  // The caller's routine may outlive this object.
    while (self && self->IsPlaying(name)) co_yield NextFrame;
}

void ContentAnimation::Stop(std::string_view name) {
    if (IsPlaying(name)) player_->Stop();
    current_clip.clear();
}

void ContentAnimation::Complete(std::string_view name) {
    if ((*this)[name]) StartRoutine(StopAtStart(std::string(name)));
}

// With a clip of 1 s asked to complete at 0.6, this waits until the time has wrapped to 0.1 or
// less, then rewinds. Asked at 0.05, it rewinds without waiting.
Routine ContentAnimation::StopAtStart(std::string name) {
    while (IsPlaying(name) && player_->time() > NearTheStart) co_yield NextFrame;
    if (IsPlaying(name)) player_->Rewind();
    co_yield NextFrame;
    Stop(name);
}

void ContentAnimation::CompleteAndPlay(std::string_view name) {
    if ((*this)[name]) StartRoutine(PlayWhenIdle(std::string(name)));
}

Routine ContentAnimation::PlayWhenIdle(std::string name) {
    while (IsPlaying()) co_yield NextFrame;
    Play(name);
}
