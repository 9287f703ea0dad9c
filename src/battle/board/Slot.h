#pragma once

#include <array>
#include <vector>

#include "content/Item.h"
#include "data/CharacterSide.h"
#include "data/int2.h"

namespace engine {
class Collider2D;
class SpriteRenderer;
}  // namespace engine

class MainCharacter;

/// One cell of a board. The fighter that it holds hangs below its node, wherever that has walked to.
class Slot : public Item {
public:
    /// Where a fighter stands in its cell.
    static constexpr Vec3 Foothold{0, -0.2f, 0};

    /// Forgets the cells of the last board.
    static void InitAll() { allPlayerSlots.clear(); }
    /// The player's cell that is nearest to a world point; null without a board.
    static Slot* NearestPlayerSlot(Vec3 point);

    int2 position() const { return _position; }
    /// Once, when the board is built. Also decides the side.
    void SetPosition(int2 cell);
    CharacterSide side() const { return _side; }

    MainCharacter* content() const;
    /// The fighter leaves its former cell and joins this cell's side. Null empties the cell.
    void SetContent(MainCharacter* fighter);

    void SetHighlight(bool on) { highlight->SetActive(on); }
    /// The cell's size in world units.
    Vec2 GetBounds() const;

    static inline std::vector<Ref<Slot>> allPlayerSlots;  ///< In board order.

    Ref<engine::SpriteRenderer> model;
    Ref<Node> highlight;
    Ref<engine::Collider2D> collider;
    /// The two colours of the chequerboard, on each side.
    std::array<const Sprite*, 2> playerTiles{};
    std::array<const Sprite*, 2> enemyTiles{};

private:
    Ref<MainCharacter> _content;
    int2 _position;
    CharacterSide _side = CharacterSide::Enemy;
};
