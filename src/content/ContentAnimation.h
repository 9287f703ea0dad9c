#pragma once

#include <map>
#include <optional>
#include <string_view>

#include "content/ClipUser.h"
#include "engine/anim/Animator.h"

/// Gives an object animation names of its own, each standing for a clip of the `Animator` beside it. A name without an
/// entry does nothing.
class ContentAnimation : public Component {
public:
    struct Clip {
        std::string name;
        std::optional<engine::Clip> clip;

        bool operator==(const Clip& other) const { return name == other.name; }
    };

    void Play(std::string_view name);
    /// Starts the clip at once; the routine lasts while it plays.
    Routine PlayAndWait(std::string_view name);
    void Stop(std::string_view name);
    void Stop() { Stop(std::string(current_clip)); }
    /// Lets a looping clip come round to its start, and stops it there.
    void Complete(std::string_view name);
    /// Plays it once nothing else plays.
    void CompleteAndPlay(std::string_view name);

    bool IsPlaying(std::string_view name) const;
    bool IsPlaying() const { return player_ && player_->current(); }
    const engine::Clip* operator[](std::string_view name) const;
    std::vector<std::string> GetClipNames() const { return ClipUser<ContentAnimation>::Gather(*this); }

    std::vector<Clip> clips;       ///< Read when the component is created; a repeated name throws.
    bool ignoreTimeScale = false;  ///< Keeps playing, in real time, while the time scale is 0.
    std::string current_clip;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    Routine WhilePlaying(std::string name);
    Routine StopAtStart(std::string name);
    Routine PlayWhenIdle(std::string name);

    LastingRef<Animator> player_;
    std::map<std::string, std::string, std::less<>> clipNames_;
};
