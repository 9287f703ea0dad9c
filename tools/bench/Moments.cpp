#include <array>
#include <span>

#include "Allocations.h"
#include "Measuring.h"
#include "engine/Resources.h"
#include "engine/platform/DesktopPlatform.h"
#include "engine/platform/Window.h"
#include "engine/storage/TempFolder.h"
#include "playtest/Commands.h"
#include "playtest/Keys.h"

namespace bench {
namespace {

constexpr int FramesBetweenUnloads = 120;  // As the game's own loop does.

/// A fighter in each of the player's fifteen cells, strong enough to hold the last defend level to its last wave.
constexpr const char* FullBoard =
    "set formation Danh_Xa_5@0,0 Danh_Xa_5@1,0 Danh_Xa_6@2,0 Danh_Xa_5@3,0 Danh_Xa_5@4,0 Danh_Gan_4@0,1 "
    "Danh_Xa_4@1,1 Danh_Gan_5@2,1 Danh_Xa_4@3,1 Danh_Gan_4@4,1 Danh_Gan_5@0,2 Danh_Gan_5@1,2 Danh_Gan_6@2,2 "
    "Danh_Gan_5@3,2 Danh_Gan_5@4,2";

/// From a launch to the start of a duel in which fifteen fighters fill the player's three rows. With this seed the
/// opponent also has fifteen fighters.
constexpr std::uint64_t DuelSeed = 2;
constexpr std::array DuelStart{
    "set tutorial done",
    "set item.showedStarterPackLevel 99",
    "set item.PlayingLevel 6",
    FullBoard,
    "until scene == GameScene",
    "tap GameScene/btnPvp",
    "until popup == PopupSelectPvpMode",
    "tap PopupSelectModePvp/_btnStart",
    "until popup == PopupPvP",
    "tap PopupPvP/_btnStart",
    "until scene == loading",
    "until scene == GameScene",
    "until state == Playing",
};

/// From a launch to the last wave of the last defend level, at double speed, against the same fifteen, where the four
/// skills are cast one straight after another.
constexpr std::uint64_t DefendSeed = 1;
constexpr std::array DefendStart{
    "set tutorial done",
    "set item.showedStarterPackLevel 99",
    "set item.PlayingLevel 40",
    "set item.PlayingLevelDefendMode 29",
    "set skill CAB 3",
    "set skill GUN 3",
    "set skill ICE 3",
    "set skill BALL 3",
    FullBoard,
    "until scene == GameScene",
    "load DefendScene",
    "until scene == DefendScene",
    "tap DefendScene/btnPlay",
    "until state == Playing",
    "tap BtnSpeedTimer/toggle",
    "until timescale == 2",
    "until text.DefendScene/txtLevel has Wave 6/6",
    "tap ButtonSkillCAB/btnPlaySkill",
    "tap ButtonSkillGUN/btnPlaySkill",
    "tap ButtonSkillICE/btnPlaySkill",
    "tap ButtonSkillBALL/btnPlaySkill",
};

double Since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// Draws a frame as the game's window does, and finishes it.
class Drawer {
public:
    explicit Drawer(engine::Graphics& graphics) : graphics_(graphics) {}

    void Draw() {
        graphics_.Render();
        engine::Graphics::Finish();
        if (++frames_ % FramesBetweenUnloads == 0) engine::Resources::UnloadIdlePictures();
    }

private:
    engine::Graphics& graphics_;
    long frames_ = 0;
};

void ReportAlive(Report& report, std::string_view when) {
    for (const std::string_view side : {"player", "enemy"}) {
        const std::string key = fmt::format("alive.{}", side);
        report.Add(fmt::format("alive_{}_{}", side, when), playtest::ToNumber<int>(playtest::ReadKey(key)));
    }
}

struct Moment {
    std::uint64_t seed;
    std::span<const char* const> start;  ///< Script lines that lead to it.
    int warmFrames;                      ///< Played and drawn between the script and the measuring.
    int measuredFrames;
};

struct Frames {
    std::vector<double> frames;  ///< Seconds of each, drawn and finished.
    std::vector<double> logic;   ///< Seconds of each without the drawing.
    int drawCalls = 0;           ///< The most in one.
    long allocations = 0;        ///< In all of them.
};

/// Apart, so that a profiler can be told to count only these frames (`valgrind --tool=callgrind
/// --toggle-collect='bench::*MeasureFrames*'`).
[[gnu::noinline]] Frames MeasureFrames(playtest::Player& player, Drawer& drawer, engine::Window& window, int count) {
    Frames measured;
    measured.frames.reserve(static_cast<std::size_t>(count));
    measured.logic.reserve(static_cast<std::size_t>(count));
    const long allocationsBefore = Allocations();
    for (int frame = 0; frame < count; ++frame) {
        const Clock::time_point start = Clock::now();
        player.Frames(1);
        measured.logic.push_back(Since(start));
        drawer.Draw();
        measured.frames.push_back(Since(start));
        measured.drawCalls = std::max(measured.drawCalls, window.graphics().drawCalls());
    }
    measured.allocations = Allocations() - allocationsBefore;
    return measured;
}

void Measure(Report& report, const Moment& moment) {
    // As the game's own start does.
    engine::Resources::ReadIndexAhead(engine::DesktopPlatform::ProgramFolder() / "assets");
    engine::Window window({.title = "bench", .size = WindowSize, .offscreen = true});
    report.AddMoment("window");
    const engine::TempFolder data;
    {
        Drawer drawer(window.graphics());
        playtest::Player player({.dataFolder = data.path(), .seed = moment.seed, .size = WindowSize});
        report.AddMoment("launched");
        player.afterFrame = [&drawer] { drawer.Draw(); };
        player.Frames(1);
        report.AddMoment("first_frame");

        for (const char* line : moment.start) playtest::RunCommand(player, line);
        player.Frames(moment.warmFrames);
        ReportAlive(report, "start");

        player.afterFrame = nullptr;
        const Frames measured = MeasureFrames(player, drawer, window, moment.measuredFrames);

        ReportAlive(report, "end");
        report.Add("frame_seconds", Median(measured.frames));
        report.Add("logic_seconds", Median(measured.logic));
        report.Add("draw_calls", measured.drawCalls);
        report.Add("allocations_per_frame", static_cast<double>(measured.allocations) / moment.measuredFrames);
    }
}

}  // namespace

void MeasureDuel(Report& report) {
    Measure(report, {.seed = DuelSeed, .start = DuelStart, .warmFrames = 30, .measuredFrames = 120});
}

void MeasureDefend(Report& report) {
    // The skills are at their height during the first second.
    Measure(report, {.seed = DefendSeed, .start = DefendStart, .warmFrames = 0, .measuredFrames = 60});
}

}  // namespace bench
