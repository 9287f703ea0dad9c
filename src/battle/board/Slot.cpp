/*
 * Ties a cell and its fighter together from both ends: one call sets the cell's content and the
 * fighter's slot, hangs the fighter below the cell, and gives it the cell's side, layer and
 * facing. Player cells also enter a shared list as they get their positions, and the nearest-cell
 * search reads that list.
 */
#include "battle/board/Slot.h"

#include "battle/fighter/CharacterAnim.h"
#include "battle/fighter/MainCharacter.h"
#include "battle/scene/BattleManager.h"
#include "core/util/CollectionUtil.h"
#include "core/util/Layers.h"
#include "data/GridCreator.h"
#include "engine/render/SpriteRenderer.h"

Slot* Slot::NearestPlayerSlot(Vec3 point) {
    auto standing = allPlayerSlots | std::views::filter([](Ref<Slot> slot) { return static_cast<bool>(slot); });
    const auto distance = [point](Ref<Slot> slot) { return glm::distance(slot->node().position(), point); };
    return CollectionUtil::GetMin(standing, distance).Get();
}

void Slot::SetPosition(int2 cell) {
    _position = cell;
    _side = GridCreator::SideOf(cell);
    // Each call appends, so a second call would list the cell twice.
    if (_side == CharacterSide::Player) allPlayerSlots.push_back(this);
    // Neighbours differ in parity: (1, 2) sums to 3 and takes tile 1, (1, 3) sums to 4 and takes
    // tile 0.
    model->sprite = (_side == CharacterSide::Player ? playerTiles : enemyTiles)[(cell.x + cell.y) % 2];
}

MainCharacter* Slot::content() const {
    return _content.Get();
}

void Slot::SetContent(MainCharacter* fighter) {
    _content = fighter;
    // Emptying changes this end only; the fighter that was here keeps its slot and its parent
    // node.
    if (!fighter) return;
    Node& body = fighter->node();
    body.SetParent(node(), Node::Keep::Local);
    body.SetLocalPosition(Foothold);
    body.SetRotation(BattleManager::Tilt());
    body.layer = _side == CharacterSide::Player ? MyLayer::Character : MyLayer::Enemy;
    fighter->anim->SetDirection(_position.x <= GridCreator::Width / 2 ? Direction::Right : Direction::Left);

    // In a swap the former cell holds the other fighter by now.
    Slot* former = fighter->slot.Get();
    if (former && former != this && former->content() == fighter) former->_content = nullptr;
    fighter->slot = this;
    fighter->characterSide = _side;
}

Vec2 Slot::GetBounds() const {
    return model->worldSize();
}
