#pragma once

#include <filesystem>
#include <memory>

struct Mix_Chunk;

namespace engine {

/// A .wav or .ogg file. Its sound is not decoded until it is first played, and never if it is streamed.
class AudioClip {
public:
    /// Throws an `AssetError` when the file is missing or of neither format. Needs no device.
    explicit AudioClip(std::filesystem::path file);

    const std::filesystem::path& file() const { return file_; }
    /// In seconds.
    float length() const { return length_; }
    /// True for music: an .ogg of ten seconds or more. Only one streamed clip plays at a time; starting another ends
    /// it.
    bool isStreamed() const { return isStreamed_; }

private:
    friend class Mixer;

    std::filesystem::path file_;
    float length_ = 0;
    bool isStreamed_ = false;
    // The mixer's cache.
    mutable std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> samples_{nullptr, nullptr};
    mutable bool isUndecodable_ = false;
};

/// Whatever plays a clip shares it, so a clip never goes away in mid-sound.
using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
