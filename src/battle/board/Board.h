#pragma once

#include <string>
#include <vector>

#include "battle/board/Slot.h"
#include "data/DoiHinh.h"
#include "engine/scene/Scenes.h"

/// What the boards of all kinds of level share: the cells, and moving fighters between them and a formation.
class Board : public Component {
public:
    static constexpr int maxCount = 15;  ///< The most fighters that a formation holds.

    /// An empty board at the world's origin, which replaces any other of its class.
    template <std::derived_from<Board> T>
    static T& Generate(std::string name, ItemID slotID, int rows) {
        while (T* old = Scenes::Find<T>()) old->node().Destroy();
        T& board = Scenes::root().AddChild(std::move(name)).Add<T>();
        board.BuildCells(slotID, rows);
        return board;
    }

    /// Puts the middle of the first cell at that world position.
    void MoveTo(Vec3 position);
    /// Null outside the board, and after the battle has been cleaned up.
    Slot* SlotAt(int2 pos) const;
    /// Lays the board's plate under that many rows, or as many more as have fighters, and hides the rest.
    void ShowRows(int rows) { ShowRows(rows, true); }

    /// A new fighter, set up and idle. Null, and logged, for an unknown fighter or cell.
    MainCharacter* SpawnContent(ItemID id, int2 pos, float scale = 1);
    /// The player's formation, after giving it back those who died in the defend mode.
    void SpawnDoiHinh(DoiHinh& doiHinh);
    /// Rewrites a formation from the real fighters on one side's cells. The player's is saved and announced.
    void SaveDoiHinh(DoiHinh& doiHinh, CharacterSide side) const;
    /// The same for the profile's formation.
    void SavePlayer() const;

    /// Whether the player's rows hold the saved formation.
    virtual bool ShowsFormation() const { return true; }
    /// A player's cell that neither the saved formation nor a bubble uses.
    bool IsFree(const Slot& slot) const;
    // Null when no cell is free.
    Slot* GetAvailableSlot() const;       ///< Any, at random.
    Slot* GetAvailableMeleeSlot() const;  ///< The nearest to the enemy.
    Slot* GetAvailableRangeSlot() const;  ///< The farthest from the enemy.

    int level = 0;
    std::vector<Ref<Slot>> allSlots;  ///< In board order.

protected:
    static constexpr float BossScale = 1.5f;
    enum class Enlarge { None, FirstStrongest, AllStrongest };

    void SpawnAll(const DoiHinh& doiHinh, Enlarge bosses);
    /// The same, or exactly that many rows.
    void ShowRows(int rows, bool coverFighters);

private:
    void BuildCells(ItemID slotID, int rows);
    std::vector<Slot*> FreeSlots() const;
};
