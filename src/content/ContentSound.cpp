/*
 * Maps an object's own sound names to those of `AudioAssistant` and passes requests on, so that
 * the calling code need not know the manager's names.
 */
#include "content/ContentSound.h"

#include "content/AudioAssistant.h"
#include "core/util/CollectionUtil.h"

void ContentSound::OnCreate() {
    sounds_ = CollectionUtil::ToDictionary<decltype(sounds_)>(
        clips | std::views::transform([](const Sound& sound) { return std::pair(sound.name, sound.clip); }));
}

// The pointer leads into `sounds_`, which is filled only in `OnCreate`.
const std::string* ContentSound::SoundOf(std::string_view name) const {
    const auto found = sounds_.find(name);
    if (found != sounds_.end()) return &found->second;
    if (!onlyDuringSession) Log::Error("{} has no sound named {}", node().name, name);
    return nullptr;
}

void ContentSound::Play(std::string_view name) const {
    if (const std::string* sound = SoundOf(name)) AudioAssistant::PlaySound(*sound);
}

// The condition is handed on as it is, so it must not rely on this object or the caller staying
// alive.
void ContentSound::PlayWhile(std::string_view name, std::function<bool()> condition) const {
    if (const std::string* sound = SoundOf(name)) AudioAssistant::PlaySoundWhile(*sound, std::move(condition));
}
