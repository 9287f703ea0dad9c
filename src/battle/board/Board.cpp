/*
 * Keeps the cells of a board and moves fighters between them and a DoiHinh, the list of fighters
 * with their cells. Spawning goes from formation to cells, and SaveDoiHinh goes back from cells to
 * formation. Before the player's side is spawned, heroes on the profile's dead list are put back
 * into the formation. The searches for a free cell look at both the cells and the saved formation,
 * so the two have to be kept in step through SavePlayer.
 */
#include "battle/board/Board.h"

#include "battle/board/RectangularSquareGridGenerator.h"
#include "battle/fighter/CharacterAnim.h"
#include "battle/fighter/MainCharacter.h"
#include "content/Content.h"
#include "core/GameEvent.h"
#include "core/util/CollectionUtil.h"
#include "data/CharacterDataManager.h"
#include "data/GridCreator.h"
#include "data/ItemType.h"
#include "data/User.h"
#include "engine/render/SpriteRenderer.h"

namespace {

// The last of the player's rows, which run from 0 and face the enemy at this end.
constexpr int MeleeRow = GridCreator::Area_Y - 1;

/// The first cell of those player's rows, in board order, that the formation does not use.
std::optional<int2> FirstUnused(const DoiHinh& doiHinh, int firstRow, int lastRow) {
    // Columns are the outer loop: for rows 0 to 1 the order is (0,0), (0,1), (1,0), (1,1).
    for (int x = 0; x < GridCreator::Width; ++x) {
        for (int y = firstRow; y <= lastRow; ++y) {
            if (!doiHinh.Uses({x, y})) return int2{x, y};
        }
    }
    return std::nullopt;
}

// Prefers the hero's former cell, then a cell in the rows that suit its kind, then any of the
// player's cells. The result is empty only when the formation uses all of those.
std::optional<int2> CellToReturnTo(const DoiHinh& doiHinh, ItemID id, int2 formerCell) {
    if (!doiHinh.Uses(formerCell)) return formerCell;
    std::optional<int2> cell;
    if (ItemType::IsMeele(id)) cell = FirstUnused(doiHinh, MeleeRow, MeleeRow);
    if (ItemType::IsRange(id)) cell = FirstUnused(doiHinh, 0, MeleeRow - 1);
    return cell ? cell : FirstUnused(doiHinh, 0, MeleeRow);
}

void ReturnDeadHeroes(DoiHinh& doiHinh) {
    User& user = User::Instance();
    // Loops over a copy, because RemoveHeroDead changes the list itself.
    for (const auto& [id, formerCell] : std::vector(user.GetListDeadHeroID())) {
        const std::optional<int2> cell = CellToReturnTo(doiHinh, id, formerCell);
        // The last search covers all the player's rows, so no later hero would find a cell either.
        // Those left stay on the dead list for the next time.
        if (!cell) return;
        doiHinh.Add(id, *cell);
        user.RemoveHeroDead(id, formerCell);  // One save holds both changes.
    }
}

int RowOf(const Slot* slot) {
    return slot->position().y;
}

}  // namespace

void Board::BuildCells(ItemID slotID, int rows) {
    allSlots =
        RectangularSquareGridGenerator{node().AddChild("CellGrid"), slotID, GridCreator::Width, rows}.GenerateGrid();
}

void Board::MoveTo(Vec3 position) {
    node().SetPosition(position);
    for (const Ref<Slot> slot : allSlots) {
        // The fighters' layers are refreshed because their cells have just moved.
        if (slot->content()) slot->content()->anim->UpdateLayer();
    }
}

Slot* Board::SlotAt(int2 pos) const {
    const auto found =
        std::ranges::find_if(allSlots, [pos](Ref<Slot> slot) { return slot && slot->position() == pos; });
    return found == allSlots.end() ? nullptr : found->Get();
}

void Board::ShowRows(int rows, bool coverFighters) {
    for (const Ref<Slot> slot : allSlots) {
        // A fighter in row 7 needs 8 rows, so a request for 6 becomes 8 and rows 0 to 7 are shown.
        if (coverFighters && slot->content()) rows = std::max(rows, slot->position().y + 1);
    }
    for (const Ref<Slot> slot : allSlots) slot->model->SetEnabled(slot->position().y < rows);

    // The template is sized as the rim alone.
    Node& plate = Content::Emit("BoardPlate")->node();
    const Vec2 cell = allSlots.front()->GetBounds();
    const Vec2 cells(GridCreator::Width, rows);
    plate.SetParent(node());
    // Cell (0,0) has its middle at the board's origin, so the plate's centre lies half of one cell
    // less than the full count away: 2.5 cells up for 6 rows.
    plate.SetLocalPosition({cell * (cells - 1.f) / 2.f, 0});
    *plate.GetInChildren<engine::SpriteRenderer>()->size += cell * cells * engine::PixelsPerUnit;
}

MainCharacter* Board::SpawnContent(ItemID id, int2 pos, float scale) {
    Slot* slot = SlotAt(pos);
    if (!slot) {
        Log::Error("There is no cell {} for {}", pos, id);
        return nullptr;
    }
    MainCharacter* fighter = MainCharacter::Emit(id);
    if (!fighter) return nullptr;
    slot->SetContent(fighter);
    fighter->Setup(id, AnimID::Idle);
    fighter->node().SetLocalScale(scale);
    return fighter;
}

void Board::SpawnAll(const DoiHinh& doiHinh, Enlarge bosses) {
    // The boss is matched by identifier, not by position. If the strongest kind stands there
    // twice, AllStrongest enlarges both, while FirstStrongest clears the identifier after the
    // first and leaves the second at scale 1.
    ItemID boss = bosses == Enlarge::None ? ItemID::None : CharacterDataManager::Instance().Strongest(doiHinh.quanIDs);
    for (std::size_t i = 0; i < doiHinh.quanIDs.size(); ++i) {
        const bool isBoss = doiHinh.quanIDs[i] == boss;
        SpawnContent(doiHinh.quanIDs[i], doiHinh.quanSlots[i], isBoss ? BossScale : 1);
        if (isBoss && bosses == Enlarge::FirstStrongest) boss = ItemID::None;
    }
}

void Board::SpawnDoiHinh(DoiHinh& doiHinh) {
    ReturnDeadHeroes(doiHinh);
    SpawnAll(doiHinh, Enlarge::None);
}

void Board::SaveDoiHinh(DoiHinh& doiHinh, CharacterSide side) const {
    // A board that has been cleaned up knows nothing of who stood on it.
    if (!SlotAt({0, 0})) return;
    // Cleared only after the check above, or a cleaned-up board would replace the formation with
    // an empty one.
    doiHinh = {};
    for (const Ref<Slot> slot : allSlots) {
        const MainCharacter* fighter = slot->content();
        if (slot->side() == side && fighter && !fighter->isFake) doiHinh.Add(fighter->id, slot->position());
    }
    // Only the player's formation belongs to the profile, so another side's is rewritten without a
    // save or an event.
    if (side != CharacterSide::Player) return;
    User::Instance().Save();
    GameEvent::OnDoiHinhChanged.Invoke();
}

void Board::SavePlayer() const {
    if (ShowsFormation()) SaveDoiHinh(User::Instance().doiHinh(), CharacterSide::Player);
}

bool Board::IsFree(const Slot& slot) const {
    return ShowsFormation() && slot.side() == CharacterSide::Player && !slot.content() &&
           !User::Instance().doiHinh().Uses(slot.position());
}

std::vector<Slot*> Board::FreeSlots() const {
    std::vector<Slot*> free;
    for (const Ref<Slot> slot : allSlots) {
        if (slot && IsFree(*slot)) free.push_back(slot.Get());
    }
    return free;
}

Slot* Board::GetAvailableSlot() const {
    return CollectionUtil::GetRandom(FreeSlots());
}

Slot* Board::GetAvailableMeleeSlot() const {
    // Rows count upwards towards the enemy, so the greatest row is the nearest one.
    return CollectionUtil::GetMax(FreeSlots(), RowOf);
}

Slot* Board::GetAvailableRangeSlot() const {
    return CollectionUtil::GetMin(FreeSlots(), RowOf);
}
