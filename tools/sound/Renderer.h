#pragma once

#include <filesystem>

#include "Clip.h"
#include "Recipe.h"

namespace sound {

/// Turns recipes into audio files with sox, abc2midi and fluidsynth. Each thread needs its own, with its own `workDir`.
class Renderer {
public:
    /// Makes `workDir` for intermediate files, and removes it again when destroyed.
    Renderer(std::filesystem::path soundfont, std::filesystem::path workDir);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    /// `file` is replaced only by a complete sound. Errors name the recipe's file and field.
    void Render(const Recipe& recipe, const std::filesystem::path& file) const;

private:
    void MixLayer(const Layer& layer, Clip& mix) const;
    Clip Synthesize(const Layer& layer, int channels) const;
    Clip Perform(const Layer& layer, int channels) const;
    Clip Filter(Clip clip, const Arguments& effects, int channels) const;
    /// Writes the clip to a file and returns the arguments with which sox reads it.
    Arguments Input(const Clip& clip) const;
    Clip Sox(const Arguments& input, const Arguments& effects, int channels) const;

    std::filesystem::path soundfont_;
    std::filesystem::path workDir_;
};

}  // namespace sound
