/*
 * Plays a scripted duel in an offscreen window and measures a stretch of its frames. Until the
 * measuring starts, the player's afterFrame hook draws each frame; then the hook is removed and
 * the loop calls the drawer itself, which lets it time the logic apart from the drawing. Figures
 * go to the report as they are ready, and the counts of living fighters before and after show what
 * kind of fight was measured.
 */
#include <array>

#include "Allocations.h"
#include "Measuring.h"
#include "engine/Resources.h"
#include "engine/platform/Window.h"
#include "engine/storage/TempFolder.h"
#include "playtest/Commands.h"
#include "playtest/Keys.h"

namespace bench {
namespace {

/// With this seed the opponent also has fifteen fighters.
constexpr std::uint64_t DuelSeed = 2;
constexpr int FramesBetweenUnloads = 120;  // As the game's own loop does.
constexpr int WarmFrames = 30;
constexpr int MeasuredFrames = 120;

/// From a launch to the start of a duel in which fifteen fighters fill the player's three rows.
constexpr std::array DuelStart{
    "set tutorial done",
    "set item.showedStarterPackLevel 99",
    "set item.PlayingLevel 6",
    "set formation Danh_Xa_5@0,0 Danh_Xa_5@1,0 Danh_Xa_6@2,0 Danh_Xa_5@3,0 Danh_Xa_5@4,0 Danh_Gan_4@0,1 "
    "Danh_Xa_4@1,1 Danh_Gan_5@2,1 Danh_Xa_4@3,1 Danh_Gan_4@4,1 Danh_Gan_5@0,2 Danh_Gan_5@1,2 Danh_Gan_6@2,2 "
    "Danh_Gan_5@3,2 Danh_Gan_5@4,2",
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
        // The count runs on through script, warm-up and measuring. As 120 frames are measured,
        // exactly one of them includes an unload, wherever the script left the count.
        if (++frames_ % FramesBetweenUnloads == 0) engine::Resources::UnloadIdlePictures();
    }

private:
    engine::Graphics& graphics_;
    long frames_ = 0;
};

// Makes names such as `alive_player_start`, which the comparing process looks up by the same
// spelling.
void ReportAlive(Report& report, std::string_view when) {
    for (const std::string_view side : {"player", "enemy"}) {
        const std::string key = fmt::format("alive.{}", side);
        report.Add(fmt::format("alive_{}_{}", side, when), playtest::ToNumber<int>(playtest::ReadKey(key)));
    }
}

}  // namespace

void MeasureDuel(Report& report) {
    engine::Window window({.title = "bench", .size = WindowSize, .offscreen = true});
    // Declared outside the block so that the folder outlives the player that uses it.
    const engine::TempFolder data;
    {
        Drawer drawer(window.graphics());
        playtest::Player player({.dataFolder = data.path(), .seed = DuelSeed, .size = WindowSize});
        // The hook refers to `drawer`, which is declared before the player and so destroyed after
        // it.
        player.afterFrame = [&drawer] { drawer.Draw(); };
        player.Frames(1);
        report.AddMoment("first_frame");

        for (const char* line : DuelStart) playtest::RunCommand(player, line);
        player.Frames(WarmFrames);
        ReportAlive(report, "start");

        // Left in place, the hook would draw inside the time of the logic, and each frame would be
        // drawn twice.
        player.afterFrame = nullptr;
        std::vector<double> frames;
        std::vector<double> logic;
        // Room is made before the allocations are counted, so that the push_backs below add none.
        frames.reserve(MeasuredFrames);
        logic.reserve(MeasuredFrames);
        int drawCalls = 0;
        const long allocationsBefore = Allocations();
        for (int frame = 0; frame < MeasuredFrames; ++frame) {
            const Clock::time_point start = Clock::now();
            player.Frames(1);
            logic.push_back(Since(start));
            drawer.Draw();
            // Counted from the same start as the logic, so a frame's time includes its logic.
            frames.push_back(Since(start));
            drawCalls = std::max(drawCalls, window.graphics().drawCalls());
        }
        // Read before the reporting below, which allocates strings of its own.
        const long allocations = Allocations() - allocationsBefore;

        ReportAlive(report, "end");
        report.Add("frame_seconds", Median(frames));
        report.Add("logic_seconds", Median(logic));
        report.Add("draw_calls", drawCalls);
        report.Add("allocations_per_frame", static_cast<double>(allocations) / MeasuredFrames);
    }
}

}  // namespace bench
