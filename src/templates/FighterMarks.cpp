// What is shown over a fighter's head.

#include "battle/fighter/CharacterHpBarItem.h"
#include "templates/LookParts.h"
#include "templates/Templates.h"

namespace {

/// All the bars share an order of their own, below the effects, and so are drawn in one batch.
constexpr int BarOrder = MySortingLayer::ForegroundEffectOrder - 10;

}  // namespace

Node& BuildHpBar(Node& parent) {
    Node& root = parent.AddChild("HpBar");
    auto& bar = root.Add<CharacterHpBarItem>();
    auto& fill = static_cast<engine::SpriteRenderer&>(look::Picture(root, look::Of(ItemID::HpBar), BarOrder).picture);
    fill.node().SetLocalPosition({-fill.worldSize().x / 2, 0, 0});
    bar.slider = fill;
    bar.playerColor = Color::Hex(0x5fdc5a);
    bar.enemyColor = Color::Hex(0xff5a5f);
    return root;
}
