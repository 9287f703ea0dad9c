/*
 * Plans the atlases of a source folder, draws the icon if asked to, then builds the atlases and
 * prints their summaries. One Problems object goes through all three steps, so a faulty icon does
 * not keep the atlases from being built.
 */
#include <fmt/core.h>

#include "AtlasBuild.h"
#include "AtlasPlan.h"
#include "CommandLine.h"
#include "Files.h"
#include "Sheet.h"

namespace art {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view Usage = R"(Usage: pack-art SOURCE_ASSETS OUT_DIR [OPTION...]

Checks the sheets in SOURCE_ASSETS/art and the rigs in SOURCE_ASSETS/rigs, and packs the sprites and the portraits
into OUT_DIR: index.json and PNG pages with premultiplied alpha. Only what changed is redrawn. See docs/assets.md.

  --icon FILE           draw SOURCE_ASSETS/icon.svg, if there is one, to FILE
)";

constexpr float IconSide = 256;

void BuildIcon(const fs::path& source, const fs::path& target) {
    if (!fs::exists(source)) {
        // An icon left by an earlier run goes away with its source; removing a file that is not
        // there does nothing.
        fs::remove(target);
        return;
    }
    const SharedSprite icon = ReadSheet(source, "icon").front();
    const auto draw = [&](cairo_t* cairo) { icon->Draw(cairo); };
    // The width alone sets the scale: a frame 64 units wide is drawn at 256 / 64 = 4.
    WriteIfChanged(target, Bitmap::Render(icon->Frame(), IconSide / icon->Frame().size().x, draw).ToPng());
}

void PackArt(CommandLine& line) {
    const auto icon = line.TakeValue("--icon");
    const std::vector<std::string>& folders = line.Operands();
    if (folders.size() != 2) throw CommandLine::Misuse("expected a source folder and an output folder");

    Sources sources(folders[0]);
    Problems problems;
    std::vector<Atlas> atlases = PlanAtlases(sources, problems);
    if (icon) problems.Try([&] { BuildIcon(fs::path(folders[0]) / "icon.svg", *icon); });

    const std::string thisProgram = ReadFile("/proc/self/exe");  // A changed packer may draw differently.
    // Must come before BuildAtlases, which is handed the atlases with this dependency in them.
    for (Atlas& atlas : atlases) atlas.DependOn(thisProgram);
    for (const std::string& summary : BuildAtlases(atlases, folders[1], problems)) fmt::print("{}\n", summary);
}

}  // namespace
}  // namespace art

int main(int argc, char** argv) {
    return art::CommandLine::Run(argc, argv, art::Usage, art::PackArt);
}
