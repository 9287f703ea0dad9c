#pragma once

#include <deque>
#include <string_view>

#include "engine/anim/Clip.h"
#include "engine/anim/Playhead.h"

namespace engine {

/// Plays one of its clips at a time. A clip that ends or is stopped leaves its nodes as they are; deactivating the
/// animator stops it.
class Animator : public Component {
public:
    void AddClip(Clip clip) { clips_.push_back(std::move(clip)); }
    const Clip* FindClip(std::string_view name) const;

    /// Starts the clip and poses its first moment at once. A name without a clip is logged and changes nothing.
    void Play(std::string_view name);
    void Stop() { current_ = nullptr; }
    /// Back to the first moment of the clip that is playing.
    void Rewind();
    /// Moves the clip on; the animator does this by itself every frame.
    void Advance(float seconds);

    /// Null once a clip that does not loop has ended.
    const Clip* current() const { return current_; }
    bool IsPlaying(std::string_view name) const { return current_ && current_->name == name; }
    /// Within the clip.
    float time() const { return playhead_.time(); }

    std::string defaultClip;  ///< Played on every activation.
    bool unscaledTime = false;

protected:
    void OnActivate() override;
    void OnDeactivate() override { Stop(); }
    void OnAnimate() override { Advance(Time::Delta(unscaledTime)); }

private:
    void Pose();

    std::deque<Clip> clips_;
    const Clip* current_ = nullptr;
    Playhead playhead_;
};

}  // namespace engine
