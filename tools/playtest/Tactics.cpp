/*
 * Picks the next drag to make by looking only at the kinds and cells of a formation. Each public
 * function works out one sort of move on its own and returns its cells as a Route, or nothing.
 * They keep no state between calls, so a caller gets the next step by asking again with the
 * changed formation.
 */
#include "Tactics.h"

#include <array>

#include "battle/board/Board.h"
#include "core/util/CollectionUtil.h"
#include "data/CharacterDataManager.h"
#include "data/ItemType.h"

namespace playtest::tactics {
namespace {

/// Melee fighters fill these from the start, and ranged ones from the end.
constexpr auto FrontToBack = std::to_array<int2>({{2, 2},
                                                  {1, 2},
                                                  {3, 2},
                                                  {0, 2},
                                                  {4, 2},  //
                                                  {2, 1},
                                                  {1, 1},
                                                  {3, 1},
                                                  {0, 1},
                                                  {4, 1},  //
                                                  {4, 0},
                                                  {0, 0},
                                                  {3, 0},
                                                  {1, 0},
                                                  {2, 0}});

int TierOf(ItemID id) {
    return CharacterDataManager::Instance().Get(id)->mergeOrder;
}

std::vector<int2> CellsOf(const DoiHinh& formation, ItemID id) {
    std::vector<int2> cells;
    for (std::size_t i = 0; i < formation.quanIDs.size(); ++i) {
        if (formation.quanIDs[i] == id) cells.push_back(formation.quanSlots[i]);
    }
    return cells;
}

/// Where each fighter belongs.
DoiHinh Ideal(std::vector<ItemID> fighters) {
    // Strongest first, because the first picks get the best cells. Fighters of equal tier keep
    // their order in the formation.
    std::ranges::stable_sort(fighters, std::greater(), TierOf);
    DoiHinh ideal;
    auto front = FrontToBack.begin();
    auto back = FrontToBack.rbegin();
    // Both iterators walk the same 15 cells from opposite ends, so they stay apart while there are
    // at most 15 fighters. A melee, a ranged and a weaker melee fighter get {2, 2}, {2, 0} and {1,
    // 2}.
    for (const ItemID id : fighters) ideal.Add(id, ItemType::IsRange(id) ? *back++ : *front++);
    return ideal;
}

}  // namespace

std::optional<Route> Merge(const DoiHinh& formation) {
    for (const ItemID id : formation.quanIDs) {
        const std::vector<int2> cells = CellsOf(formation, id);
        if (cells.size() >= 2 && ItemType::CanMerge(id)) return Route{{cells[0], cells[1]}};
    }
    return std::nullopt;
}

std::optional<Route> Arrange(const DoiHinh& formation) {
    const DoiHinh ideal = Ideal(formation.quanIDs);
    for (const ItemID id : ideal.quanIDs) {
        // Starts with the cells that this kind holds and strikes out those that the ideal also
        // gives it. Held cells {0, 0} and {2, 2} against ideal cells {2, 2} and {1, 2} leave the
        // stray {0, 0} and the gap {1, 2}, which make the route. Both formations hold the same
        // fighters, so a gap implies a stray as long as no two fighters share a cell.
        std::vector<int2> strays = CellsOf(formation, id);
        std::vector<int2> gaps;
        for (const int2 cell : CellsOf(ideal, id)) {
            if (std::erase(strays, cell) == 0) gaps.push_back(cell);
        }
        if (!gaps.empty()) return Route{{strays.front(), gaps.front()}};
    }
    return std::nullopt;
}

std::optional<Route> MakeRoom(const DoiHinh& formation) {
    if (std::ssize(formation.quanIDs) < Board::maxCount) return std::nullopt;
    const ItemID weakest = CollectionUtil::GetMin(formation.quanIDs, TierOf);
    // Gives up when the weakest cannot merge, and does not try the next weakest.
    if (!ItemType::CanMerge(weakest)) return std::nullopt;
    return Route{{CellsOf(formation, weakest).front()}, true};
}

std::optional<Route> Chain(const DoiHinh& formation) {
    const auto count = [&](ItemID id) { return static_cast<int>(std::ranges::count(formation.quanIDs, id)); };
    const std::vector<int2> cells = CellsOf(formation, CollectionUtil::GetMax(formation.quanIDs, count));
    return cells.size() >= 2 ? std::optional(Route{cells}) : std::nullopt;
}

std::optional<Route> AnyMove(const DoiHinh& formation) {
    const auto free = std::ranges::find_if(FrontToBack, [&](int2 cell) { return !formation.Uses(cell); });
    // The check for an empty formation also protects the call of front() below.
    if (formation.quanIDs.empty() || free == FrontToBack.end()) return std::nullopt;
    return Route{{formation.quanSlots.front(), *free}};
}

}  // namespace playtest::tactics
