/*
 * Checks the gold, the player's formation and the board after each frame that the player runs, and
 * throws `Failure` at the first broken rule. The formation goes first, because the board check
 * indexes its cells by the position of each ID. A new watch replaces whatever stood in
 * `afterFrame`.
 */
#include "Invariants.h"

#include "Keys.h"
#include "battle/fighter/MainCharacter.h"
#include "battle/scene/BattleManager.h"
#include "data/GridCreator.h"
#include "data/User.h"

namespace playtest {
namespace {

void CheckFormation(const DoiHinh& formation) {
    const std::vector<int2>& cells = formation.quanSlots;
    const auto ownCell = [&](int2 cell) {
        return GridCreator::IsPlayerCell(cell) && std::ranges::count(cells, cell) == 1;
    };
    if (cells.size() != formation.quanIDs.size() || !std::ranges::all_of(cells, ownCell)) {
        throw Failure("every fighter on a player cell of its own", ReadKey("formation"));
    }
}

// The fighters found alive in their own slots must equal both the formation's size and the living
// on the player's side. The second comparison catches strays: 3 listed, 3 shown and 4 living
// fails.
void CheckBoard(const Board& board, const DoiHinh& formation) {
    std::ptrdiff_t shown = 0;
    for (std::size_t i = 0; i < formation.quanIDs.size(); ++i) {
        const MainCharacter* fighter = board.SlotAt(formation.quanSlots[i])->content();
        shown += fighter && fighter->IsLiving() && fighter->id == formation.quanIDs[i];
    }
    const std::ptrdiff_t living = std::ranges::distance(MainCharacter::Living(CharacterSide::Player));
    if (shown != std::ssize(formation.quanIDs) || shown != living) {
        throw Failure("the board to show " + ReadKey("formation"), fmt::format("{} of them among {}", shown, living));
    }
}

void Check() {
    const User& user = User::Instance();
    if (user[ItemID::Gold] < 0) throw Failure("gold that is not negative", ReadKey("item.Gold"));
    CheckFormation(user.doiHinh());

    const BattleManager* battle = BattleManager::HasInstance() ? BattleManager::Instance() : nullptr;
    // The defend mode keeps the formation up to date through its battle.
    const bool defending = BaseScene::CurrentMode == GameMode::DefendMode && !battle->HasEnded();
    // Outside the defend mode the comparison ends when the battle starts, since the formation no
    // longer follows the board from then on.
    if (battle && battle->board && battle->board->ShowsFormation() && (!battle->HasStarted() || defending)) {
        CheckBoard(*battle->board, user.doiHinh());
    }
}

}  // namespace

InvariantWatch::InvariantWatch(Player& player) : player_(player) {
    player_.afterFrame = Check;
}

}  // namespace playtest
