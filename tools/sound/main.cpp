// build-sounds: renders the scores and recipes of assets/sound/ to the audio files that the game plays.

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>

#include "OutputFolder.h"
#include "Recipe.h"
#include "Renderer.h"
#include "engine/base/Log.h"

namespace {

namespace fs = std::filesystem;
using engine::Log;
using namespace sound;

void Build(const fs::path& soundfont, const fs::path& sourceDir, const fs::path& outDir) {
    std::vector<Recipe> recipes = LoadRecipes(sourceDir);
    const OutputFolder output(outDir, {"/proc/self/exe", soundfont});
    // Needs the full list, so it must run before the current recipes are dropped from it.
    output.RemoveAllBut(recipes);
    std::erase_if(recipes, [&](const Recipe& recipe) { return output.IsCurrent(recipe); });
    if (recipes.empty()) return;

    std::atomic<std::size_t> next = 0;
    const auto work = [&](unsigned worker) {
        const Renderer renderer(soundfont, output.WorkDir(worker));
        // The shared counter hands each index to one worker, so a slow recipe does not hold up the
        // others.
        for (std::size_t i = next++; i < recipes.size(); i = next++) {
            renderer.Render(recipes[i], output.FileOf(recipes[i]));
            // Reached only if rendering did not throw, so a failed recipe is not marked.
            output.MarkCurrent(recipes[i]);
        }
    };
    std::vector<std::future<void>> workers;
    // The hardware count may be 0 when it is unknown.
    for (unsigned i = 0; i < std::max(1u, std::thread::hardware_concurrency()); ++i) {
        workers.push_back(std::async(std::launch::async, work, i));
    }
    // Rethrows a worker's error. The remaining futures then wait in their destructors, so no
    // worker outlives the locals it refers to.
    for (std::future<void>& worker : workers) worker.get();
    Log::Info("Sounds rendered: {}", recipes.size());
}

}  // namespace

int main(int argc, char** argv) {
    Arguments arguments(argv + 1, argv + argc);
    const auto option = std::ranges::find(arguments, "--soundfont");
    // A distance of 0 means that the option is missing, 1 that no value follows it. It may stand
    // before, between or after the folders.
    if (arguments.size() != 4 || arguments.end() - option < 2) {
        Log::Error("usage: build-sounds --soundfont FILE.sf2 SOURCE_DIR OUT_DIR");
        return 2;
    }
    const fs::path soundfont = option[1];
    arguments.erase(option, option + 2);
    try {
        Build(fs::absolute(soundfont), arguments[0], fs::absolute(arguments[1]));
        return 0;
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return 1;
    }
}
