#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Clip.h"
#include "Process.h"

namespace sound {

/// One playing of a layer: seconds from the sound's start, a change of tape speed, and decibels.
struct Note {
    double at = 0;
    double semitones = 0;
    double gain = 0;
};

/// A score or a synthesised wave, and the times at which it plays.
struct Layer {
    std::string origin;  ///< File and field, for error messages.
    std::string score;   ///< ABC text; empty for a wave.
    Arguments wave;
    Envelope envelope;
    Arguments effects;
    std::vector<Note> notes;
};

/// How to make one output file, with every parameter filled in. assets/sound/README.md explains the fields.
struct Recipe {
    std::string origin;
    std::filesystem::path output;  ///< Relative to the output folder.
    int channels = 1;
    double length = 0;
    double loudness = 0;
    bool loop = false;
    std::vector<Layer> layers;
    Arguments effects;

    /// A text that changes whenever the sound would.
    std::string Fingerprint() const;
};

/// Every recipe and variant under `sourceDir`. Throws an `engine::AssetError` at the first malformed one.
std::vector<Recipe> LoadRecipes(const std::filesystem::path& sourceDir);

}  // namespace sound
