/*
 * Plays battles with the pointer until a level counter reaches its goal and the next board waits
 * to be started. Run calls Act over and over, and Act picks one step from what the screen shows:
 * answering the top popup, entering the defend mode, preparing the board or watching a battle to
 * its end. The steps report whether they did something, and from that Run tells a game that stands
 * still from one that goes round in circles. Scene, popup and board are looked up afresh at each
 * step.
 */
#include "Autoplay.h"

#include "Invariants.h"
#include "Keys.h"
#include "Tactics.h"
#include "battle/fighter/MainCharacter.h"
#include "battle/scene/BattleManager.h"
#include "battle/scene/BattleScene.h"
#include "core/loader/Loader.h"
#include "core/popup/PopupManager.h"
#include "data/User.h"
#include "engine/scene/Time.h"

namespace playtest {
namespace {

constexpr double LongestBattle = 180;
constexpr int MostLosses = 12;
// Catches a run of taps that never leads to a battle, which the idle count would miss because each
// action resets it.
constexpr int MostActions = 5000;
constexpr int FramesUntilStuck = 60 * 60;
/// With nothing else to do for this long, the tutorial is waiting for a fighter to be moved.
constexpr int FramesUntilNudge = 120;

/// Null while the loader covers the scene.
BattleManager* ShownBattle() {
    return BattleManager::HasInstance() && !Loader::Instance()->busy() ? BattleManager::Instance() : nullptr;
}

DoiHinh OnBoard() {
    DoiHinh fighters;
    for (const MainCharacter* fighter : MainCharacter::Living(CharacterSide::Player)) {
        fighters.Add(fighter->id, fighter->slot->position());
    }
    return fighters;
}

}  // namespace

void Autoplay::Run() {
    const InvariantWatch watch(player_);
    // The counter alone does not end the run: a battle must also be shown and not yet started, so
    // the caller is left with a board ready to prepare. If that holds already, nothing is played.
    const auto arrived = [this] {
        return User::Instance()[goal_.counter] >= goal_.level && ShownBattle() && !ShownBattle()->HasStarted();
    };
    while (!arrived()) {
        if (Act()) {
            idleFrames_ = 0;
            ++actionsSinceBattle_;
        }
        // The count stands at 1 after an action, so the 3600th idle turn running takes it past the
        // limit.
        if (++idleFrames_ > FramesUntilStuck || actionsSinceBattle_ > MostActions) {
            throw Failure("to get on",
                          fmt::format("no way in {} with the screen {}", ReadKey("scene"), ReadKey("popup")));
        }
        player_.Frames();
    }
}

bool Autoplay::Act() {
    const BattleManager* battle = ShownBattle();
    if (!battle) return false;
    // A popup that is closing counts as nothing to do, so turns pass until it is gone; the board
    // below is not touched meanwhile.
    if (const Popup* popup = PopupManager::Instance()->TopPopup()) return !popup->isClosing && Answer(*popup);
    if (defends() && BaseScene::currentSceneName != SceneName::DefendScene) return EnterDefend();
    if (!battle->HasStarted()) return Prepare();
    if (battle->HasEnded()) return false;
    WatchBattle();
    return true;
}

bool Autoplay::Answer(const Popup& popup) {
    const auto press = [&](std::string_view button) {
        return TapIfReady(player_, fmt::format("{}/{}", popup.node().name, button));
    };
    switch (popup.popupID) {
        case PopupID::PopupSpin: return press(goal_.videos ? "btnClaim" : "btnNoThanks");
        case PopupID::PopupX2Gold: return press(goal_.videos ? "_btnClaim" : "btnNoThanks");
        case PopupID::PopupSelectPvpMode:
            // The buttons are tried in turn, and one that cannot be tapped passes on to the next.
            // Without the defend goal the popup is just closed.
            return (defends() && (press("btnUnlockDefendMode") || press("btnStartDefendMode"))) || press("btnClose");
        case PopupID::PopupNewCharacter: return (goal_.videos && press("btnAds")) || press("btnCool");
        case PopupID::PopupBonusLevel:
            // Without videos the bonus level is played only while its ads node is not visible, and
            // closed otherwise.
            return press(goal_.videos || ReadKey("visible.PopupBonusLevel/ads") == "false" ? "btnPlay" : "btnClose");
        default: return press("btnClose");
    }
}

bool Autoplay::Prepare() {
    const DoiHinh fighters = OnBoard();
    if (!BattleManager::Instance()->board->ShowsFormation()) return TryDrag(tactics::Chain(fighters));
    // Buying comes first, as the tutorial has it.
    if (Buy() || TryDrag(tactics::Merge(fighters))) return true;
    // One fighter a board goes in the bin: with its refund doubled by a video, binning and buying would never end.
    if (!madeRoom_ && TryDrag(tactics::MakeRoom(fighters))) return madeRoom_ = true;
    // One drag a turn, until Arrange has no route left or its first cell cannot be pressed; then
    // the battle is started.
    if (CanTap("btnGroup/btnPlay"))
        return TryDrag(tactics::Arrange(fighters)) || TapIfReady(player_, "btnGroup/btnPlay");
    return idleFrames_ > FramesUntilNudge && TryDrag(tactics::AnyMove(fighters));
}

bool Autoplay::Buy() {
    if (goal_.noPurchases) return false;
    const UnitShop& shop = *BattleScene::Current()->shop;
    std::array offers{std::pair(UnitShop::PriceOf(shop.meeleID), "btnBuyMeele"),
                      std::pair(UnitShop::PriceOf(shop.rangeID), "btnBuyRange")};
    // The cheaper offer goes first, melee on a tie, and at most one is bought a call. With melee
    // at 30, range at 20 and 25 gold, range is tapped and melee is not tried.
    if (offers[1].first < offers[0].first) std::swap(offers[0], offers[1]);
    return std::ranges::any_of(offers, [this](const auto& offer) {
        return offer.first <= User::Instance()[ItemID::Gold] && TapIfReady(player_, offer.second);
    });
}

bool Autoplay::TryDrag(const std::optional<Route>& route) {
    // A route needs at least one cell, as the first is read here. Asking CanPress first also
    // spares the wait of up to ten seconds that Drag would spend on a cell that cannot be pressed.
    if (!route || !CanPress(route->cells.front())) return false;
    Drag(player_, *route);
    return true;
}

bool Autoplay::EnterDefend() {
    if (BaseScene::currentSceneName != SceneName::GameScene || BattleManager::Instance()->HasStarted()) return false;
    return TapIfReady(player_, "GameScene/btnPvp");
}

bool Autoplay::Reinforce() {
    if (const Popup* popup = PopupManager::Instance()->TopPopup()) return !popup->isClosing && Answer(*popup);
    return Buy() || TryDrag(tactics::Merge(OnBoard()));
}

void Autoplay::WatchBattle() {
    const Ref<BattleManager> battle = BattleManager::Instance();
    // Read before the battle, so the report names the level played even if a win raises the
    // counter.
    const int level = User::Instance()[goal_.counter];
    const double start = Time::time();
    const double realStart = player_.seconds();
    while (!battle->HasEnded()) {
        if (player_.seconds() - realStart > LongestBattle) {
            throw Failure(fmt::format("level {} to end", level),
                          fmt::format("{} against {}", ReadKey("alive.player"), ReadKey("alive.enemy")));
        }
        // In the defend mode the player goes on buying and merging while the waves come.
        if (!defends() || !Reinforce()) player_.Frames();
    }
    const bool won = battle->state() == GameState::Win;
    fmt::print("level {} {} {:.1f}\n", level, won ? "win" : "lose", Time::time() - start);
    actionsSinceBattle_ = 0;
    madeRoom_ = false;
    // Only boards that show a formation count: a win there resets the run of losses, and the
    // twelfth loss running throws. Results on other boards leave it as it is.
    if (battle->board->ShowsFormation()) lossesRunning_ = won ? 0 : lossesRunning_ + 1;
    if (lossesRunning_ >= MostLosses) throw Failure(fmt::format("to win level {}", level), "it lost 12 times running");
}

}  // namespace playtest
