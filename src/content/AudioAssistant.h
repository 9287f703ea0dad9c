#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/SceneAssistant.h"
#include "engine/audio/AudioSource.h"

/// The sound manager. The static operations act on the main one, and do nothing before it has been initialised. All
/// lengths are seconds, and 0 means that nothing was started.
class AudioAssistant : public Pellix::Velmora::SceneAssistant<AudioAssistant> {
public:
    struct MusicTrack {
        std::string name;
        std::string path;
        std::string fullName;  ///< Made by `Init`.
        engine::AudioClipPtr track;
    };
    struct Sound {
        std::string name;
        std::string path;
        std::string fullName;  ///< Made by `Init`; a sound is asked for by this.
        std::vector<engine::AudioClipPtr> clips;
    };

    /// A sound that is asked for again within this much real time is dropped.
    static constexpr float mixBufferClearDelay = 0.1f;

    /// Fills `musics` and `sounds` from `data/sounds.json`, and adds the fighters' voices.
    void LoadTables();
    void Init();

    float PlayMusic(std::string_view name);
    void StopMusic();

    static float PlaySound(std::string_view name);
    /// Not held back by the mix buffer.
    static float PlaySound(const engine::AudioClipPtr& clip);
    /// The condition is asked every frame, also after the caller has gone: it should hold a `Ref`.
    static void PlaySoundWhile(std::string_view name, std::function<bool()> condition);
    /// `delay` in game time.
    void ShotDelay(std::string name, float delay);
    void StopSound();

    // From 0 to 1, kept in the preferences.
    static float MusicVolume();
    static float SoundVolume();
    void SetMusicVolume(float volume);
    void SetSoundVolume(float volume);
    // Only until the next of the above.
    void ChangeMusicVolume(float volume);
    void ChangeSoundVolume(float volume);
    /// Keeps each volume that the preferences do not hold (they are new, or were moved aside) at 0 when its switch in
    /// the profile is off, so that the sound stays as the settings show it; one that is on reads as the usual 1.
    static void FollowSwitches(bool musicOn, bool soundOn);

    std::vector<MusicTrack> musics;
    std::vector<Sound> sounds;
    std::string currentMusic;  ///< The name last asked for, even when there is no such track.
    std::optional<engine::AudioSource> musicSource;
    std::deque<engine::AudioSource> soundSources;

private:
    /// A clip of that sound, unless there is none or the mix buffer holds it back.
    static engine::AudioClipPtr Admit(std::string_view name);
    engine::AudioSource& FreeChannel();

    Routine ClearMixBuffer();
    Routine FadeTo(engine::AudioClipPtr track);
    Routine LoopWhile(engine::AudioClipPtr clip, std::function<bool()> condition);
    Routine PlayLater(std::string name, float delay);

    std::vector<std::size_t> mixBuffer;  ///< Indices into `sounds`.
    RoutineID fade_{};
};
