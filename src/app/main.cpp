/*
 * Reads the command line, then opens the window and runs the game until the window's loop ends.
 * Options are all read before Play is called, so a wrong one is reported without a window opening.
 * Errors reach main as exceptions, which become a message on stderr and an exit code: 2 for wrong
 * usage and 1 for other failures.
 */
#include <random>

#include <fmt/core.h>

#include "app/Game.h"
#include "core/Application.h"
#include "engine/Resources.h"
#include "engine/debug/DebugPanel.h"
#include "engine/platform/Arguments.h"
#include "engine/platform/DesktopPlatform.h"
#include "engine/platform/Window.h"

namespace {

constexpr const char* Usage = R"(Usage: twinranks [--data DIR] [--size WxH]

  --data DIR   keep saves and settings in DIR instead of your data folder
  --size WxH   open the window at this size, such as 540x960
  --version    print the version
  --help       print this
)";

// The locals are destroyed in reverse order, so the engine goes before the window and the platform
// that it was given.
void Play(const std::optional<std::filesystem::path>& dataFolder, std::optional<glm::ivec2> size) {
    engine::DesktopPlatform platform("twinranks");
    const std::filesystem::path assets = engine::DesktopPlatform::ProgramFolder() / "assets";
    engine::Resources::ReadIndexAhead(assets);  // While the window opens.
    engine::Window window({.title = std::string(Application::productName), .size = size, .icon = assets / "icon.png"});
    engine::Engine engine(platform, {.assetFolder = assets,
                                     .dataFolder = dataFolder ? *dataFolder : platform.UserDataFolder(),
                                     .seed = std::random_device()()});
    // The first scene has to be started before Run begins to drive the engine.
    Game::Launch(engine);
#ifdef TWINRANKS_DEBUG_TOOLS
    window.SetOverlay(engine::DebugPanel::Draw, true);
#endif
    window.Run(engine);
}

}  // namespace

int main(int argc, char** argv) try {
    std::optional<std::filesystem::path> dataFolder;
    std::optional<glm::ivec2> size;
    engine::Arguments arguments(argc, argv);
    while (const std::optional<std::string_view> flag = arguments.Next()) {
        if (flag == "--data") {
            // Made absolute at once, so that the path keeps its meaning if the working directory
            // changes later.
            dataFolder = std::filesystem::absolute(arguments.Value());
        } else if (flag == "--size") {
            size = arguments.Size();
        } else if (flag == "--version") {
            // Returns at once, so options after it are not looked at: "--version --foo" succeeds,
            // but "--foo --version" is a usage error.
            fmt::print("{} {}\n", Application::productName, Application::version);
            return 0;
        } else if (flag == "--help") {
            fmt::print("{}", Usage);
            return 0;
        } else {
            throw engine::UsageError(fmt::format("unknown option {}", *flag));
        }
    }
    Play(dataFolder, size);
} catch (const engine::UsageError& error) {
    // Handlers are tried in order, so this one must stay ahead of the general one below.
    fmt::print(stderr, "twinranks: {}\n\n{}", error.what(), Usage);
    return 2;
} catch (const std::exception& error) {
    fmt::print(stderr, "twinranks: {}\n", error.what());
    return 1;
}
