/*
 * Turns the JSON files of each kind's folder into a flat list of recipes, one for each variant.
 * LoadRecipes walks folders, files, families and variants, and a RecipeReader resolves one variant
 * into plain values, with parameters filled in and steps laid out as notes. The output path and
 * channels are added afterwards, as they depend on the kind and the variant's name. Fingerprint
 * then writes the resolved values as text, by which a change can be noticed.
 */
#include "Recipe.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>

#include <fmt/format.h>

#include "Files.h"
#include "engine/base/Json.h"

namespace sound {
namespace {

namespace fs = std::filesystem;
using engine::Json;

// What the folder of a recipe decides about its sound: where it goes, its file type and its
// channels.
struct Kind {
    std::string_view folder;
    std::string_view extension;
    int channels;
};
constexpr std::array<Kind, 3> Kinds{{{"music", ".ogg", 2}, {"effects", ".wav", 1}, {"voices", ".wav", 1}}};

// Other characters end a parameter's name, so "$pitch2" is the parameter "pitch" followed by a 2.
constexpr std::string_view Letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr double Shortest = 0.001;  // seconds
constexpr double Longest = 600;

double Seconds(const Json& field, double least) {
    const auto seconds = field.As<double>();
    if (seconds < least || seconds > Longest) field.Fail(fmt::format("expected {} to {} seconds", least, Longest));
    return seconds;
}

/// Reads a recipe as one of its variants sees it.
class RecipeReader {
public:
    // `name` is the family's name, so all its variants report errors under the same origin. For a
    // recipe without variants, `variant` is the recipe itself.
    RecipeReader(const fs::path& file, const std::string& name, Json recipe, Json variant)
        : folder_(file.parent_path()),
          origin_(fmt::format("{}: {}", file.string(), name)),
          recipe_(std::move(recipe)),
          variant_(std::move(variant)) {}

    Recipe Read() const {
        recipe_.AllowOnly({"about", "length", "loudness", "loop", "layers", "effects", "variants"});
        Recipe recipe{.origin = origin_,
                      .length = Seconds(recipe_["length"], Shortest),
                      .loudness = recipe_["loudness"].As<double>(),
                      .loop = recipe_.Get("loop", false),
                      .effects = Words(recipe_.Find("effects"))};
        for (const Json& layer : recipe_["layers"].Elements()) {
            // The size before the push is the index of the new layer, counted from 0.
            recipe.layers.push_back(ReadLayer(layer, recipe.layers.size()));
        }
        return recipe;
    }

private:
    // A layer gets its sound either from a score file or from a wave with an envelope, and the
    // other fields stay empty.
    Layer ReadLayer(const Json& json, std::size_t index) const {
        json.AllowOnly({"about", "score", "wave", "envelope", "effects", "at", "gain", "steps", "step", "stepGain"});
        Layer layer{.origin = fmt::format("{}.layers[{}]", origin_, index),
                    .effects = Words(json.Find("effects")),
                    .notes = ReadNotes(json)};
        if (const std::optional<Json> score = json.Find("score")) {
            if (json.Find("wave") || json.Find("envelope")) score->Fail("cannot go with a wave or an envelope");
            // The path is relative to the recipe's folder. A missing file is turned into empty
            // text, so that one check catches both cases.
            const std::string text = ReadFile(folder_ / score->As<std::string>()).value_or("");
            if (text.empty()) score->Fail("names a missing or empty file");
            layer.score = Expand(text, *score);
        } else {
            layer.wave = Words(json["wave"]);
            const Json times = json["envelope"];
            // Attack and hold may be 0, but not the decay, because Clip::Shape divides by it.
            layer.envelope = {Seconds(times.At(0), 0), Seconds(times.At(1), 0), Seconds(times.At(2), Shortest)};
        }
        return layer;
    }

    // `next` carries the time, pitch and gain of the coming step, and dots advance it without a
    // note. With at 1, step 0.5, steps "0 . 7", stepGain -3 and a transpose of 2, the notes are 2
    // semitones at 1 second and 0 dB, and 9 semitones at 2 seconds and -6 dB.
    std::vector<Note> ReadNotes(const Json& layer) const {
        const std::optional<Json> at = layer.Find("at");
        Note next{at ? Seconds(*at, 0) : 0, variant_.Get("transpose", 0.0), layer.Get("gain", 0.0)};
        const std::optional<Json> steps = layer.Find("steps");
        if (!steps) return {next};

        const double interval = Seconds(layer["step"], 0);
        std::vector<Note> notes;
        for (const std::string& word : Words(steps)) {
            if (word != ".") {
                double semitones = 0;
                const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), semitones);
                // The string's closing null makes `*end` valid to read, and anything else there,
                // as in "2x", is refused. from_chars takes no leading plus, so "+3" fails too.
                if (error != std::errc() || *end) steps->Fail(fmt::format("expected semitones or a dot, not {}", word));
                notes.push_back({next.at, next.semitones + semitones, next.gain});
            }
            next.at += interval;
            next.gain += layer.Get("stepGain", 0.0);
        }
        return notes;
    }

    Arguments Words(const std::optional<Json>& field) const {
        if (!field) return {};
        // Expanding comes before splitting, so a parameter that contains spaces becomes several
        // words.
        std::istringstream text(Expand(field->As<std::string>(), *field));
        return {std::istream_iterator<std::string>(text), {}};
    }

    /// Replaces each `$name` in the text that `field` gave by the variant's parameter.
    std::string Expand(std::string text, const Json& field) const {
        for (std::size_t at = 0; (at = text.find('$', at)) != std::string::npos;) {
            // When the name runs to the end of the text, find_first_not_of gives npos, and substr
            // cuts the huge count down to what is left.
            const std::string name = text.substr(at + 1, text.find_first_not_of(Letters, at + 1) - at - 1);
            // Without this check the name would be looked up among the recipe's own fields, since
            // the recipe then stands in as its variant.
            if (!recipe_.Find("variants")) field.Fail(fmt::format("uses ${}, but there are no variants", name));
            const auto value = variant_[name].As<std::string>();
            text.replace(at, name.size() + 1, value);
            // Steps over the inserted value, so a dollar sign inside it is not expanded again.
            // With n as "12", "a$n.b" becomes "a12.b" and the search goes on at the dot.
            at += value.size();
        }
        return text;
    }

    fs::path folder_;
    std::string origin_;
    Json recipe_;
    Json variant_;
};

// Directories are listed in no particular order; the set sorts the files, which keeps the order of
// the recipes steady.
std::set<fs::path> RecipeFilesIn(const fs::path& folder) {
    std::set<fs::path> files;
    for (const fs::path& file : fs::directory_iterator(folder)) {
        if (file.extension() == ".json") files.insert(file);
    }
    return files;
}

/// A recipe without variants is its own only one.
std::vector<std::pair<std::string, Json>> VariantsOf(const std::string& name, const Json& recipe) {
    if (const std::optional<Json> variants = recipe.Find("variants")) return variants->Members();
    return {{name, recipe}};
}

}  // namespace

// Holds the text of a score rather than its file name, so an edited score changes the fingerprint.
// The origin and the output path are left out. Score and wave can share a column because a layer
// has only one of them.
std::string Recipe::Fingerprint() const {
    std::string text = fmt::format("{} {} {} {} {}\n", channels, length, loudness, loop, fmt::join(effects, " "));
    for (const Layer& layer : layers) {
        const auto [attack, hold, decay] = layer.envelope;
        text += fmt::format("{}{} | {} {} {} | {}\n", layer.score, fmt::join(layer.wave, " "), attack, hold, decay,
                            fmt::join(layer.effects, " "));
        for (const auto [at, semitones, gain] : layer.notes) text += fmt::format("  {} {} {}\n", at, semitones, gain);
    }
    return text;
}

std::vector<Recipe> LoadRecipes(const fs::path& sourceDir) {
    std::vector<Recipe> recipes;
    for (const Kind& kind : Kinds) {
        // Names must be unique within one kind only, as each kind has its own folder.
        std::set<std::string> taken;
        for (const fs::path& file : RecipeFilesIn(sourceDir / kind.folder)) {
            for (const auto& [family, json] : Json::Load(file).Members()) {
                for (const auto& [name, variant] : VariantsOf(family, json)) {
                    // A slash would lead into another folder, and replace_extension would cut a
                    // name at its last dot, making "hit.big" into "hit.wav".
                    if (name.empty() || name.find_first_of("/.") != std::string::npos) variant.Fail("is no file name");
                    if (!taken.insert(name).second) variant.Fail("is the name of another sound");
                    Recipe& recipe = recipes.emplace_back(RecipeReader(file, family, json, variant).Read());
                    recipe.output = (fs::path(kind.folder) / name).replace_extension(kind.extension);
                    recipe.channels = kind.channels;
                }
            }
        }
    }
    return recipes;
}

}  // namespace sound
