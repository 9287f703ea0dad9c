// What is shown over a fighter's head.

#include "battle/fighter/CharacterHpBarItem.h"
#include "battle/fighter/DmgItem.h"
#include "battle/fighter/GoldItem.h"
#include "templates/LookParts.h"
#include "templates/Templates.h"
#include "templates/UiKit.h"

namespace {

constexpr float BarScale = 0.8f;
constexpr std::size_t LongestValue = 8;  // Such as -12.3K or MISS.

template <std::derived_from<FloatingText> T>
T& AddFloatingText(Node& parent, float size) {
    T& item = parent.AddChild("FloatingText", ui::Center({0, 0}, {160, 60})).Add<T>();
    item.txtValue = ui::Text(item.node(), "txtValue", "", size, ui::Center({0, 30}));
    item.txtValue->Reserve(LongestValue);
    return item;
}

}  // namespace

Node& BuildHpBar(Node& parent) {
    Node& root = parent.AddChild("HpBar");
    auto& bar = root.Add<CharacterHpBarItem>();
    auto& fill = static_cast<engine::SpriteRenderer&>(look::Picture(root, look::Of(ItemID::HpBar)).picture);
    fill.node().SetLocalPosition({-fill.worldSize().x / 2, 0, 0});
    root.SetLocalScale(BarScale);
    bar.slider = fill;
    bar.playerColor = Color::Hex(0x5fdc5a);
    bar.enemyColor = Color::Hex(0xff5a5f);
    return root;
}

Node& BuildDmgItem(Node& parent) {
    auto& item = AddFloatingText<DmgItem>(parent, 50);
    item.colors = {Color::Hex(0xff8a7a), Color::White, Color::Hex(0xffc233)};
    return item.node();
}

Node& BuildGoldItem(Node& parent) {
    auto& item = AddFloatingText<GoldItem>(parent, 56);
    item.yellow = Color::Hex(0xffc233);
    return item.node();
}
