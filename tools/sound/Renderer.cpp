/*
 * Renders a recipe by running external audio programs on files in a work folder and mixing the
 * results in memory. Each layer's source is synthesised by sox or played by fluidsynth, then mixed
 * in once for each note; the whole mix is filtered, fitted to its length, levelled and encoded.
 * Intermediate files have fixed names that later steps overwrite, so a renderer can do only one
 * thing at a time.
 */
#include "Renderer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/core.h>

#include "Files.h"
#include "engine/base/AssetError.h"

namespace sound {
namespace {

namespace fs = std::filesystem;

constexpr double Ceiling = -3;    // dB; no finished sound peaks higher
constexpr double Headroom = -30;  // dB; the peak at which audio enters sox, so that resonant filters cannot clip
constexpr double LoopTail = 6;    // seconds that a loop may ring on into its next turn
constexpr int Oversampling = 4;   // sox's square and sawtooth waves alias audibly at the final rate

const std::string Rate = std::to_string(Clip::SampleRate);
const Arguments RepeatableSox{"sox", "-R", "--no-dither"};
const Arguments RemoveRumble{"highpass", "35"};

Arguments operator+(Arguments first, const Arguments& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

Arguments RawFile(const fs::path& file, int channels) {
    return {"-t", "f32", "-r", Rate, "-c", std::to_string(channels), file};
}

/// Runs `step`, and puts `origin` before the message of any error.
void Blaming(const std::string& origin, const auto& step) {
    try {
        step();
    } catch (const std::exception& error) {
        throw engine::AssetError(fmt::format("{}: {}", origin, error.what()));
    }
}

}  // namespace

Renderer::Renderer(fs::path soundfont, fs::path workDir)
    : soundfont_(std::move(soundfont)), workDir_(std::move(workDir)) {
    fs::create_directories(workDir_);
}

Renderer::~Renderer() {
    std::error_code ignored;
    fs::remove_all(workDir_, ignored);
}

void Renderer::Render(const Recipe& recipe, const fs::path& file) const {
    Clip mix(recipe.channels, recipe.length + (recipe.loop ? LoopTail : 0));
    for (const Layer& layer : recipe.layers) Blaming(layer.origin, [&] { MixLayer(layer, mix); });
    Blaming(recipe.origin + ".effects", [&] { mix = Filter(mix, recipe.effects + RemoveRumble, recipe.channels); });
    Blaming(recipe.origin, [&] {
        // The effects have already run over the tail, so their ringing is wrapped into the start
        // too. Levels are measured afterwards, because overlapping changes them.
        recipe.loop ? mix.Wrap(recipe.length) : mix.Cut(recipe.length);
        if (!std::isfinite(mix.Peak())) throw std::runtime_error("is silent");
        // The smaller gain wins: with a target of -20, a loudness of -32 and a peak of -10,
        // loudness asks for +12 dB but the ceiling allows +7, so the sound ends up quieter than
        // its recipe asks.
        mix.Amplify(std::min(recipe.loudness - mix.Loudness(), Ceiling - mix.Peak()));

        const fs::path encoded = workDir_ / file.filename();
        const Arguments quality = file.extension() == ".ogg" ? Arguments{"-C", "4"} : Arguments{"-b", "16"};
        RunSilently(RepeatableSox + Input(mix) + quality + Arguments{encoded});
        fs::create_directories(file.parent_path());
        // Encoding happens in the work folder, so a failing sox leaves the old file untouched.
        // Renaming needs both paths on one file system.
        fs::rename(encoded, file);
    });
}

void Renderer::MixLayer(const Layer& layer, Clip& mix) const {
    if (layer.notes.empty()) return;
    const Clip source = layer.score.empty() ? Synthesize(layer, mix.channels()) : Perform(layer, mix.channels());
    if (!std::isfinite(source.Peak())) throw std::runtime_error("is silent");
    for (const auto [at, semitones, gain] : layer.notes) {
        // In cents: -12 semitones become -1200c, which halves the speed, so the note is an octave
        // lower and lasts twice as long.
        const Arguments speed{"speed", fmt::format("{}c", semitones * 100)};
        const Clip note = semitones == 0 ? source : Filter(source, speed, source.channels());
        // Subtracting the note's own peak makes `gain` the peak level at which it enters the mix,
        // whatever the filters did: a gain of -6 and a peak of -28 give +22 dB.
        mix.Mix(note, at, gain - note.Peak());
    }
}

Clip Renderer::Synthesize(const Layer& layer, int channels) const {
    const Arguments nothing{"-r", std::to_string(Clip::SampleRate * Oversampling), "-c", "1", "-n"};
    const Arguments synth = Arguments{"synth", fmt::format("{:.4f}", layer.envelope.length())} + layer.wave;
    const Arguments toFinalRate{"gain", std::to_string(Headroom), "rate", Rate};
    Clip clip = Sox(nothing, synth + toFinalRate + layer.effects, channels);
    clip.Shape(layer.envelope);
    return clip;
}

Clip Renderer::Perform(const Layer& layer, int channels) const {
    const fs::path score = workDir_ / "score.abc";
    const fs::path midi = workDir_ / "score.mid";
    const fs::path audio = workDir_ / "score.f32";
    WriteFile(score, layer.score);
    // All scores share this name, so a leftover would be played in place of this one.
    fs::remove(midi);  // abc2midi writes none for a text without a tune
    RunSilently({"abc2midi", score, "-silent", "-o", midi});
    // An empty command file keeps the user's own settings out. Reverb is left to the recipe.
    Run({"fluidsynth", "-niq", "-f", "/dev/null", "--reverb=0", "--chorus=0", "-r", Rate, "-T", "raw", "-O", "float",
         "-F", audio, soundfont_, midi});
    return Filter(Clip::Load(audio, 2), layer.effects, channels);
}

Clip Renderer::Filter(Clip clip, const Arguments& effects, int channels) const {
    // Changes only this copy. The original level is lost, so callers set the level again
    // afterwards.
    clip.Normalize(Headroom);
    return Sox(Input(clip), effects, channels);
}

Arguments Renderer::Input(const Clip& clip) const {
    const fs::path file = workDir_ / "in.f32";
    clip.Save(file);
    return RawFile(file, clip.channels());
}

Clip Renderer::Sox(const Arguments& input, const Arguments& effects, int channels) const {
    const fs::path file = workDir_ / "out.f32";
    RunSilently(RepeatableSox + input + RawFile(file, channels) + effects);
    return Clip::Load(file, channels);
}

}  // namespace sound
