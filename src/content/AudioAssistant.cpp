/*
 * Plays the game's music on one looping source and its sounds on a fixed set of channels, with
 * both volumes kept in the preferences. LoadTables fills the lists of music and sounds, and Init
 * has to follow it, because it builds the full names by which sounds are found. A sound asked for
 * by name passes through Admit, which turns the name into a clip and refuses repeats, and then
 * goes to a free channel. Fades, loops and delayed sounds run as routines on the assistant.
 */
#include "content/AudioAssistant.h"

#include "core/util/CollectionUtil.h"
#include "core/util/Waits.h"
#include "data/CharacterDataManager.h"
#include "engine/Engine.h"
#include "engine/Resources.h"

using engine::AudioClipPtr;
using engine::AudioSource;

namespace {

constexpr std::string_view MusicVolumeKey = "Music Volume";
constexpr std::string_view SoundVolumeKey = "SFX Volume";
constexpr std::size_t ChannelCount = 20;
constexpr float FadeOutSeconds = 0.1f;
constexpr float FadeInSeconds = 0.3f;

AudioClipPtr ClipNamed(const Json& name) {
    try {
        return Resources::GetAudioClip(name.As<std::string>());
    } catch (const engine::AssetError& error) {
        // A clip that fails to load is reported through the table entry that named it.
        name.Fail(error.what());
    }
}

void BuildFullNames(auto& entries) {
    // The path "ui" and the name "Click" give "ui/Click". The voices have no path, so their full
    // name is the bare name.
    for (auto& entry : entries) entry.fullName = entry.path.empty() ? entry.name : entry.path + "/" + entry.name;
}

void Store(std::string_view key, float volume) {
    Engine::Get().preferences().SetFloat(key, volume);
    // Saved at once, so each change of volume writes the preferences.
    Engine::Get().preferences().Save();
}

}  // namespace

void AudioAssistant::LoadTables() {
    const Json table = Resources::LoadData("sounds");
    for (const Json& music : table["musics"].Elements()) {
        musics.push_back({.name = music["name"].As<std::string>(),
                          .path = music.Get<std::string>("path", ""),
                          .track = ClipNamed(music["track"])});
    }
    for (const Json& entry : table["sounds"].Elements()) {
        Sound& sound = sounds.emplace_back(entry["name"].As<std::string>(), entry.Get<std::string>("path", ""));
        for (const Json& clip : entry["clips"].Elements()) sound.clips.push_back(ClipNamed(clip));
    }
    // Callers ask for a voice both by the fighter's identifier and by its display name.
    const CharacterDataManager& catalogue = CharacterDataManager::Instance();
    for (const ItemID id : catalogue.AllIDs()) {
        const std::vector voice{Resources::GetAudioClip(fmt::format("voices/{}", id))};
        sounds.push_back({.name = fmt::to_string(id), .clips = voice});
        sounds.push_back({.name = catalogue.Get(id)->characterName, .clips = voice});
    }
    // Admit lets each index in only once between two clearings, so the buffer never needs more
    // room than this.
    mixBuffer.reserve(sounds.size());
}

void AudioAssistant::Init() {
    // A source that exists is kept, and channels are added only up to ChannelCount.
    if (!musicSource) musicSource.emplace(Engine::Get().audio()).SetLoop(true);
    while (soundSources.size() < ChannelCount) soundSources.emplace_back(Engine::Get().audio());
    StartRoutine(ClearMixBuffer());
    ChangeMusicVolume(MusicVolume());
    ChangeSoundVolume(SoundVolume());
    // Until this has run, Admit finds no sound, because it compares full names.
    BuildFullNames(sounds);
    BuildFullNames(musics);
}

Routine AudioAssistant::ClearMixBuffer() {
    while (true) {
        // The buffer is emptied on a steady beat, not a set time after each sound. With a delay of
        // 0.1, a sound admitted at 0.09 may play again just after 0.1.
        co_yield WaitCache::GetRealTime(mixBufferClearDelay);
        mixBuffer.clear();
    }
}

float AudioAssistant::PlayMusic(std::string_view name) {
    // Asking for the current music again does not restart it. The result is then 0, as it is for
    // an unknown name, so 0 does not mean silence.
    if (name == currentMusic) return 0;
    currentMusic = name;
    const auto music = std::ranges::find(musics, name, &MusicTrack::name);
    if (music == musics.end()) return 0;
    // Two fades running together would both set the clip and the volume of the one source.
    StopRoutine(fade_);
    fade_ = StartRoutine(FadeTo(music->track));
    return music->track ? music->track->length() : 0;
}

Routine AudioAssistant::FadeTo(AudioClipPtr track) {
    if (!musicSource) co_return;
    // Skipped when the source has no clip yet. The fades count unscaled time, so a change of the
    // game's time scale does not stretch them.
    for (float left = FadeOutSeconds; musicSource->clip() && left > 0; left -= Time::unscaledDeltaTime()) {
        musicSource->SetVolume(left * MusicVolume());
        co_yield NextFrame;
    }
    musicSource->SetClip(track);
    // Without a track the source is left with no clip, and there is nothing to fade in.
    if (!track) co_return;

    musicSource->SetVolume(0);
    if (!musicSource->isPlaying()) musicSource->Play();
    for (float elapsed = 0; elapsed < FadeInSeconds; elapsed += Time::unscaledDeltaTime()) {
        musicSource->SetVolume(elapsed * MusicVolume());
        co_yield NextFrame;
    }
    musicSource->SetVolume(MusicVolume());
}

void AudioAssistant::StopMusic() {
    StopRoutine(fade_);
    // Forgetting the name lets the same music be started again; PlayMusic would otherwise return
    // early.
    currentMusic.clear();
    if (musicSource) musicSource->Stop();
}

// Picks a random clip of the named sound. The result is null without an assistant or channels, for
// an unknown or empty sound, and for one already admitted since the buffer was last cleared, so
// that many equal requests in one moment are heard once.
AudioClipPtr AudioAssistant::Admit(std::string_view name) {
    AudioAssistant* self = main();
    if (!self || self->soundSources.empty()) return nullptr;
    const auto sound = std::ranges::find(self->sounds, name, &Sound::fullName);
    if (sound == self->sounds.end() || sound->clips.empty()) return nullptr;

    // The position in the list stands for the sound, so two clips of one sound count as the same.
    const std::size_t index = sound - self->sounds.begin();
    if (std::ranges::count(self->mixBuffer, index) > 0) return nullptr;
    self->mixBuffer.push_back(index);
    return CollectionUtil::GetRandom(sound->clips);
}

AudioSource& AudioAssistant::FreeChannel() {
    const auto idle = std::ranges::find(soundSources, false, &AudioSource::isPlaying);
    // With every channel busy the first one is shared, so a sound is never turned away for lack of
    // a channel.
    return idle == soundSources.end() ? soundSources.front() : *idle;
}

float AudioAssistant::PlaySound(std::string_view name) {
    return PlaySound(Admit(name));
}

// A clip passed in directly skips Admit, so repeats of it are not held back. The result is the
// clip's length, or 0 when nothing was played.
float AudioAssistant::PlaySound(const AudioClipPtr& clip) {
    if (!clip || !main() || main()->soundSources.empty()) return 0;
    main()->FreeChannel().PlayOneShot(clip);
    return clip->length();
}

void AudioAssistant::PlaySoundWhile(std::string_view name, std::function<bool()> condition) {
    // A clip from Admit proves that main() exists, so it is not tested again.
    if (AudioClipPtr clip = Admit(name)) main()->StartRoutine(main()->LoopWhile(clip, std::move(condition)));
}

Routine AudioAssistant::LoopWhile(AudioClipPtr clip, std::function<bool()> condition) {
    // The reference is held across frames, so soundSources must not move or drop its elements
    // while a loop runs.
    AudioSource& channel = FreeChannel();
    channel.SetLoop(true);
    channel.SetClip(clip);
    channel.Play();
    while (condition()) co_yield NextFrame;
    // The channel is put back as it was found; left looping or with its clip, it would not be fit
    // for the next sound.
    channel.Stop();
    channel.SetClip(nullptr);
    channel.SetLoop(false);
}

void AudioAssistant::ShotDelay(std::string name, float delay) {
    StartRoutine(PlayLater(std::move(name), delay));
}

// The name is taken by value because the routine outlives the call that started it. Admit is asked
// only after the delay, so repeats are judged at the time of playing.
Routine AudioAssistant::PlayLater(std::string name, float delay) {
    co_yield WaitCache::Get(delay);
    PlaySound(name);
}

void AudioAssistant::StopSound() {
    for (AudioSource& channel : soundSources) channel.Stop();
}

float AudioAssistant::MusicVolume() {
    // Full volume applies until a value has been stored.
    return Engine::Get().preferences().GetFloat(MusicVolumeKey, 1);
}

float AudioAssistant::SoundVolume() {
    return Engine::Get().preferences().GetFloat(SoundVolumeKey, 1);
}

void AudioAssistant::FollowSwitches(bool musicOn, bool soundOn) {
    const engine::Preferences& preferences = Engine::Get().preferences();
    for (const auto& [key, on] : {std::pair{MusicVolumeKey, musicOn}, {SoundVolumeKey, soundOn}}) {
        // A switch that is off stores 0 only where no volume exists yet: a stored 0.4 stays 0.4,
        // and a switch that is on writes nothing. The sources are not touched here; Init reads the
        // stored values.
        if (!on && !preferences.HasKey(key)) Store(key, 0);
    }
}

void AudioAssistant::SetMusicVolume(float volume) {
    Store(MusicVolumeKey, volume);
    ChangeMusicVolume(volume);
}

void AudioAssistant::SetSoundVolume(float volume) {
    Store(SoundVolumeKey, volume);
    ChangeSoundVolume(volume);
}

void AudioAssistant::ChangeMusicVolume(float volume) {
    // Before Init there is no source to set; the stored volume is then applied when Init runs.
    if (musicSource) musicSource->SetVolume(volume);
}

void AudioAssistant::ChangeSoundVolume(float volume) {
    for (AudioSource& channel : soundSources) channel.SetVolume(volume);
}
