/*
 * Draws posed rigs into one labelled picture, either many rigs as drawn or the animations of one
 * rig frame by frame. Both ways load rigs through Sources and end in AddCell, which fills the
 * grid; Save then draws the grid, writes it and reports the problems gathered on the way.
 */
#include <fmt/core.h>

#include "CommandLine.h"
#include "FigureGrid.h"
#include "Files.h"
#include "Geometry.h"

namespace art {
namespace {

using engine::Rig;

constexpr std::string_view Usage = R"(Usage: rig-sheet SOURCE_ASSETS OUT.png [--contact RIG...] [OPTION...]
       rig-sheet SOURCE_ASSETS OUT.png --strip RIG [ANIMATION...] [OPTION...]

Checks rigs and draws them straight from their sheets. A RIG is a name such as fighters/Danh_Gan_1; "fighters/" may
be left out. Faulty rigs are reported and the others still drawn.

  --contact      the rigs as drawn, side by side at one scale (default: every fighter)
  --strip        a row of frames, from start to end, for each animation (default: all); events are in the labels
  --skin NAME    (default: evolved, or else the rig's first)
  --cell N       the longer side of a cell in pixels (default: 240)
  --columns N    rigs in a row, or frames of an animation (default: 8)
  --bones        mark and name the joints
)";

const std::string FighterFolder = "fighters";

class RigSheet {
public:
    explicit RigSheet(CommandLine& line)
        : skin_(line.TakeValue("--skin")),
          showBones_(line.TakeFlag("--bones")),
          grid_{.columns = line.TakeCount("--columns", 8), .cellSize = line.TakeCount("--cell", 240)} {}

    // Each rig is tried on its own, so a faulty one costs only its own cell. Listed names lack the
    // "fighters/" folder, which Load puts back.
    void AddContact(Sources& sources, std::vector<std::string> names) {
        if (names.empty()) names = ListNames(sources.rigFolder() / FighterFolder, ".json");
        for (const std::string& name : names) {
            problems_.Try([&] {
                const Rig rig = Load(sources, name);
                AddCell(sources, rig, engine::RigPose(rig), name);
            });
        }
    }

    // Nothing is caught here: a faulty rig or a missing animation ends the run before Save writes
    // a picture.
    void AddStrips(Sources& sources, const std::string& name, std::vector<std::string> animations) {
        const Rig rig = Load(sources, name);
        if (animations.empty())
            std::ranges::transform(rig.animations, std::back_inserter(animations), &Rig::Animation::name);
        for (const std::string& animationName : animations) {
            const Rig::Animation* animation = rig.FindAnimation(animationName);
            // Fail does not return, so the pointer is not null below.
            if (!animation) sources.Fail(rig, fmt::format("animations.{}: is missing", animationName));
            AddStrip(sources, rig, *animation);
        }
    }

    void Save(const std::string& file) {
        // The picture is written before the problems are thrown, so the good cells can be looked
        // at even when the run fails. Drawing may add problems of its own.
        if (!grid_.cells.empty()) WriteIfChanged(file, grid_.Draw(problems_).ToPng());
        problems_.ThrowIfAny();
        if (grid_.cells.empty()) throw std::runtime_error("there is nothing to draw");
    }

private:
    static Rig Load(Sources& sources, const std::string& name) {
        const std::string fighter = FighterFolder + "/" + name;
        // A rig in the fighters folder wins over one of the same name directly in the rig folder.
        return sources.LoadRig(std::filesystem::exists(sources.rigFolder() / (fighter + ".json")) ? fighter : name);
    }

    void AddStrip(Sources& sources, const Rig& rig, const Rig::Animation& animation) {
        // There is one interval fewer than frames, so that the first frame shows the start and the
        // last the end: 8 columns over 1.4 seconds give steps of 0.2. A single column shows time
        // 0, and the minimum avoids a division by zero.
        const float step = animation.duration / static_cast<float>(std::max(grid_.columns - 1, 1));
        engine::RigPose pose(rig);
        for (int frame = 0; frame < grid_.columns; ++frame) {
            // The frame nearest to an event is moved onto it.
            float time = step * static_cast<float>(frame);
            std::string events;
            for (const Rig::Animation::Cue& cue : animation.events) {
                // With steps of 0.2, a cue at 0.55 lies at 2.75 and rounds to frame 3, which then
                // shows 0.55 instead of 0.6. If several cues share a frame, the label names them
                // all and the last one sets the time.
                if (std::lround(cue.time / step) != frame) continue;
                time = cue.time;
                events += " [" + cue.name + "]";
            }
            pose.Apply(&animation, time);
            AddCell(sources, rig, pose, fmt::format("{} {:.2f}{}", animation.name, time, events));
        }
    }

    void AddCell(Sources& sources, const Rig& rig, const engine::RigPose& pose, const std::string& label) {
        // A skin that was asked for must exist, or SkinOf throws; the default falls back to index
        // 0.
        const int skin = skin_ ? sources.SkinOf(rig, *skin_) : rig.FindSkin("evolved").value_or(0);
        FigureGrid::Cell cell{label, Figure(sources, rig, pose, skin)};
        const auto jointOf = [&](int bone) { return Flipped(pose.BonePlacement(bone).origin); };
        for (int i = 0; showBones_ && i < std::ssize(rig.bones); ++i) {
            const Rig::Bone& bone = rig.bones[i];
            // A bone without a parent gets its own joint as the parent's, so both points of its
            // marker coincide.
            cell.bones.push_back({bone.name, jointOf(i), jointOf(bone.parent < 0 ? i : bone.parent)});
        }
        grid_.cells.push_back(std::move(cell));
    }

    std::optional<std::string> skin_;
    bool showBones_;
    FigureGrid grid_;
    Problems problems_;
};

void DrawRigSheet(CommandLine& line) {
    RigSheet sheet(line);
    const std::optional<std::string> strip = line.TakeValue("--strip");
    // Contact is the default, so the flag's value is ignored; it is only taken off the line before
    // the operands are read.
    if (!strip) line.TakeFlag("--contact");
    const std::vector<std::string>& operands = line.Operands();
    if (operands.size() < 2) throw CommandLine::Misuse("expected a source folder and an output file");

    Sources sources(operands[0]);
    // The size check above makes this offset valid. The list may be empty, which both modes read
    // as "all".
    const std::vector<std::string> names(operands.begin() + 2, operands.end());
    if (strip) {
        sheet.AddStrips(sources, *strip, names);
    } else {
        sheet.AddContact(sources, names);
    }
    sheet.Save(operands[1]);
}

}  // namespace
}  // namespace art

int main(int argc, char** argv) {
    return art::CommandLine::Run(argc, argv, art::Usage, art::DrawRigSheet);
}
