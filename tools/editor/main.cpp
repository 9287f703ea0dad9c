/*
 * Reads the command line, then either checks the level data and exits or opens the editor in a
 * window. Both ways build an engine on a temporary data folder, declared first so that it outlives
 * the engine using it. Errors reach main as exceptions: a usage error prints the usage and exits
 * with 2, another std::exception exits with 1, as do faults found by the check.
 */
#include <random>

#include <fmt/core.h>

#include "DesignerChecks.h"
#include "EditorPanels.h"
#include "EditorScene.h"
#include "content/Content.h"
#include "engine/Engine.h"
#include "engine/platform/Arguments.h"
#include "engine/platform/DesktopPlatform.h"
#include "engine/platform/Window.h"
#include "engine/storage/TempFolder.h"

namespace {

constexpr const char* Usage = R"(Usage: level-editor [--levels FILE] [--size WxH]
       level-editor --validate [FILE]

Edits the game's levels in a window, on boards drawn with the game's art, and saves them into the level file.

  --levels FILE      edit FILE instead of the checkout's assets/data/levels.json
  --size WxH         open the window at this size (1600x1000 unless told)
  --validate [FILE]  check the fighters, the levels of FILE (or of the usual file) and the daily rewards, without a
                     window; exits with 1 when anything is inconsistent
  --help             print this
)";

// The usage text spells out these numbers, so the two change together.
constexpr glm::ivec2 UsualSize{1600, 1000};

struct Options {
    std::filesystem::path levels = LEVELS_FILE;
    glm::ivec2 size = UsualSize;
    bool validate = false;
};

/// The editor's engine runs the game's code in a folder of its own, so no save of the player's is ever touched.
engine::Engine::Config EngineConfig(const engine::TempFolder& data) {
    return {.assetFolder = engine::DesktopPlatform::ProgramFolder() / "assets",
            .dataFolder = data.path(),
            .seed = std::random_device()(),
            .audio = engine::AudioDevice::Mode::Silent};
}

// The checks report through the log and not by a result, so the verdict is the number of messages
// at level Error, counting those logged while the engine starts.
int Validate(const std::filesystem::path& levels) {
    int errors = 0;
    engine::Log::Redirect([&errors](engine::Log::Level level, std::string_view message) {
        if (level == engine::Log::Level::Error) ++errors;
        fmt::print(stderr, "{}\n", message);
    });
    {
        // The inner scope ends the engine before the redirection is lifted and the count is read,
        // so errors logged during its shutdown count too.
        const engine::TempFolder data;
        engine::DesktopPlatform platform("level-editor");
        engine::Engine engine(platform, EngineConfig(data));
        DesignerChecks::CheckDesignerData(levels);
    }
    engine::Log::Redirect({});
    if (errors > 0) {
        fmt::print(stderr, "level-editor: {} {}\n", errors, errors == 1 ? "fault" : "faults");
        return 1;
    }
    fmt::print("The fighters, {} and the daily rewards are consistent\n", levels.string());
    return 0;
}

void Edit(const Options& options) {
    const engine::TempFolder data;
    engine::DesktopPlatform platform("level-editor");
    engine::Window window({.title = "Twin Ranks level editor", .size = options.size});
    engine::Engine engine(platform, EngineConfig(data));
    // Made after the engine, so what the engine logs while it is constructed does not reach this
    // list.
    MessageLog messages;
    const LevelFile file(options.levels);

    EditorScene::Register();
    engine.Start(EditorScene::Name);
    Content::StartRuntime();
    GridEditor editor;
    editor.Init();
    // The scene is registered before it is started by name, and started before its camera is
    // dereferenced here.
    BoardView view(*EditorScene::Camera());
    EditorPanels panels(editor, file, messages, view);
    panels.Open(EditorPanels::Kind::Normal);
    window.SetOverlay([&panels] { panels.Draw(); }, false);
    window.Run(engine);
}

/// Nothing when the usage has been asked for.
std::optional<Options> Read(int argc, char** argv) {
    Options options;
    bool levelsGiven = false;
    engine::Arguments arguments(argc, argv);
    while (const std::optional<std::string_view> argument = arguments.Next()) {
        if (argument == "--levels") {
            options.levels = arguments.Value();
            levelsGiven = true;
        } else if (argument == "--size") {
            options.size = arguments.Size();
        } else if (argument == "--validate") {
            options.validate = true;
        } else if (argument == "--help") {
            // Ends the reading at once: arguments after --help are not looked at, while a bad one
            // before it has already thrown.
            return std::nullopt;
        } else if (options.validate && !levelsGiven && !argument->starts_with("--")) {
            // A bare file name counts only after --validate and only while no file has been given:
            // `--validate a.json` takes it, while `a.json --validate` and `--validate a.json
            // b.json` are usage errors.
            options.levels = *argument;
            levelsGiven = true;
        } else {
            throw engine::UsageError(fmt::format("unexpected {}", *argument));
        }
    }
    // Resolved here against the working directory, so a later change of directory cannot change
    // which file is meant.
    options.levels = std::filesystem::absolute(options.levels);
    return options;
}

}  // namespace

int main(int argc, char** argv) try {
    const std::optional<Options> options = Read(argc, argv);
    if (!options) {
        fmt::print("{}", Usage);
    } else if (options->validate) {
        return Validate(options->levels);
    } else {
        Edit(*options);
    }
} catch (const engine::UsageError& error) {
    fmt::print(stderr, "level-editor: {}\n\n{}", error.what(), Usage);
    return 2;
} catch (const std::exception& error) {
    fmt::print(stderr, "level-editor: {}\n", error.what());
    return 1;
}
