/*
 * Plays the game at random, one act after another, until the time is up, while an invariant watch
 * checks every frame that the acts run. Each act first gathers what could be used, then rolls for
 * what to do, and ends with some frames and the pointer released. The loop remembers when
 * something was last usable and throws once that is too long ago.
 */
#include "Monkey.h"

#include "Gestures.h"
#include "Invariants.h"
#include "Keys.h"
#include "Script.h"
#include "battle/scene/BattleManager.h"
#include "data/GridCreator.h"
#include "engine/base/Random.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Selectable.h"
#include "screens/tutorial/TutItem.h"
#include "services/local/StandIn.h"

namespace playtest {
namespace {

constexpr double LongestLockSeconds = 60;

/// The middles of the controls that would answer a tap now, with the elements that a lesson has lifted above its
/// blocker: those answer a tap even when their control is greyed out.
std::vector<Vec2> UsableControls() {
    std::vector<Vec2> points;
    const auto collect = [&points](const Node& node) {
        if (!node.activeInHierarchy()) return;
        const auto* control = node.Get<engine::Selectable>();
        const auto* lifted = node.Get<TutItem>();
        if (!(control && control->IsInteractable()) && !(lifted && lifted->isLifted())) return;
        // `Reach` drops controls that are off the screen or covered in the middle, so a popup
        // hides those beneath it from the choice.
        if (const std::optional<Vec2> point = Reach(node)) points.push_back(*point);
    };
    Scenes::root().ForEachInTree(collect);
    Scenes::keptRoot().ForEachInTree(collect);
    return points;
}

class Ape {
public:
    // Takes one number from the game's generator as its own seed, so later rolls here do not shift
    // the game's random sequence.
    explicit Ape(Player& player) : player_(player), dice_(Random::Game().Next()) {}

    /// Answers whether anything could be used.
    bool Act() {
        const std::vector<Vec2> controls = UsableControls();
        const int2 cell = AnyCell();
        const bool boardUsable = CanPress(cell);
        const int roll = dice_.Range(0, 100);
        // Rolls of 0-44 tap, 45-74 drag, 75-89 swipe, 90-92 leave, 93-96 change answers, and 97-99
        // just let frames pass. An impossible choice falls to the next: with no control, a roll of
        // 20 drags, or swipes if the board is unusable too.
        if (roll < 45 && !controls.empty()) {
            const Vec2 point = controls[dice_.Range(0, static_cast<int>(controls.size()))];
            // Repeats at the same point without looking again, so a second tap may land on
            // whatever the first one opened.
            do player_.Tap(point);
            while (OneIn(4));
        } else if (roll < 75 && boardUsable) {
            Drag(player_, {.cells = {cell, AnyCell(), AnyCell()},
                           .toTrash = BattleManager::Instance()->trashTransform->activeInHierarchy() && OneIn(4),
                           .release = !OneIn(10)});
        } else if (roll < 90) {
            Swipe();
        } else if (roll < 93) {
            Leave();
        } else if (roll < 97) {
            ChangeAnswers();
        }
        player_.Frames(OneIn(3) ? dice_.Range(1, 90) : dice_.Range(1, 10));
        // Lets go of what a swipe or an unreleased drag left pressed, after the frames above have
        // run with the finger down.
        player_.SetPointerDown(false);
        return boardUsable || !controls.empty();
    }

private:
    bool OneIn(int times) { return dice_.Range(0, times) == 0; }
    int2 AnyCell() { return {dice_.Range(0, GridCreator::Width), dice_.Range(0, GridCreator::Area_Y)}; }
    Vec2 AnyPoint() { return {dice_.Range(0.f, Screen::width()), dice_.Range(0.f, Screen::height())}; }

    void Swipe() {
        engine::Input::MovePointer(AnyPoint());
        player_.SetPointerDown(true);
        if (OneIn(2)) Slide(player_, AnyPoint());
    }

    void Leave() {
        player_.SetInBackground(true);
        // From a minute up to 30 hours pass on the platform's clock alone; no frame runs, so
        // `seconds()` does not move.
        if (OneIn(5)) player_.platform.Advance(dice_.Range(60, 30 * 3600));
        player_.SetInBackground(false);
    }

    void ChangeAnswers() {
        using Video = StandIn::Answers::Video;
        using Purchase = StandIn::Answers::Purchase;
        StandIn::Answers& answers = StandIn::answers();
        // The second roll happens only if the first misses, so the odds are 4 in 16 to skip, 3 in
        // 16 for unavailable and 9 in 16 to complete.
        answers.video = OneIn(4) ? Video::Skip : OneIn(4) ? Video::Unavailable : Video::Complete;
        answers.purchase = OneIn(8) ? Purchase::Confirm : Purchase::Cancel;
        player_.platform.online = answers.online = !OneIn(6);
    }

    Player& player_;
    Random dice_;
};

}  // namespace

void Monkey(Player& player, double seconds) {
    const InvariantWatch watch(player);
    Ape ape(player);
    const double end = player.seconds() + seconds;
    for (double lastUsable = player.seconds(); player.seconds() < end;) {
        if (ape.Act()) lastUsable = player.seconds();
        if (player.seconds() - lastUsable > LongestLockSeconds) {
            throw Failure("a usable control",
                          fmt::format("none in {} with the screen {}", ReadKey("scene"), ReadKey("popup")));
        }
    }
}

}  // namespace playtest
