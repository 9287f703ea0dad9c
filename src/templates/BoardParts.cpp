/*
 * Supplies the recipes for the board: its slots, the plate beneath them and the maps.
 * `AddBoardTemplates` registers them, and a recipe creates its nodes under a parent when its
 * template is built. The pieces of slot and plate share one sorting layer, so `BoardOrder` decides
 * what covers what: plate, then tile, then highlight.
 */
#include "battle/board/Slot.h"
#include "data/ShopTables.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "templates/LookParts.h"
#include "templates/Templates.h"

using engine::SortingLayer, engine::SpriteRenderer;

namespace {

// Below the merge hints, which are on the same layer.
enum BoardOrder { PlateOrder = -30, TileOrder = -20, HighlightOrder = -10 };

// Gives the address of the sprite that `Resources` holds, so the caller owns nothing. "plate"
// becomes "board/board/plate".
const Sprite* BoardSprite(std::string_view name) {
    return &Resources::GetSprite(fmt::format("board/board/{}", name));
}

SpriteRenderer& AddPiece(Node& parent, std::string name, std::string_view sprite, BoardOrder order) {
    return parent.AddChild(std::move(name))
        .Add<SpriteRenderer>(BoardSprite(sprite), engine::Sorting{SortingLayer::Default, order});
}

Node& BuildSlot(Node& parent) {
    Node& node = parent.AddChild("Slot");
    node.layer = MyLayer::Slot;
    auto& slot = node.Add<Slot>();
    slot.playerTiles = {BoardSprite("cell_player_a"), BoardSprite("cell_player_b")};
    slot.enemyTiles = {BoardSprite("cell_enemy_a"), BoardSprite("cell_enemy_b")};
    slot.model = AddPiece(node, "model", "cell_player_a", TileOrder);
    slot.highlight = AddPiece(node, "highlight", "highlight", HighlightOrder).node();
    slot.highlight->SetActive(false);
    // The trigger takes its area from the slot's own bounds, so the two cannot differ.
    slot.collider = node.Add<engine::BoxCollider2D>(engine::Collider2D::Kind::Trigger, slot.GetBounds());
    return node;
}

Node& BuildBoardPlate(Node& parent) {
    Node& node = parent.AddChild("BoardPlate");
    node.Add<Item>();
    SpriteRenderer& plate = AddPiece(node, "Picture", "plate", PlateOrder);
    plate.size = Vec2(56, 70);
    // The picture moves 7 pixels down while the item's own node stays at the origin.
    plate.node().SetLocalPosition({0, -7 / engine::PixelsPerUnit, 0});
    return node;
}

/// Stands up from the map's far edge, behind the picture, and shows only where a scene asks for it.
void AddBackdrop(Node& map, const Look& look) {
    Node& backdrop = map.AddChild("Backdrop");
    backdrop.Add<SpriteRenderer>(look.backdrop);
    // Needs `look.sprite` for the height of the map's upper edge; the turn by -90 degrees then
    // sets the backdrop upright on that edge.
    backdrop.SetLocalPosition({0, look.sprite->frame.max.y / engine::PixelsPerUnit, 0});
    backdrop.SetLocalRotation(engine::FromEuler({-90, 0, 0}));
    backdrop.SetActive(false);
}

Template MapTemplate(ItemID id) {
    // Captures the id by value, because the recipe outlives this call. The look is fetched when a
    // map is built, not when it is registered.
    const auto recipe = [id](Node& parent) -> Node& {
        Node& node = parent.AddChild("Map");
        node.Add<Item>();
        const Look& look = look::Of(id);
        if (look.backdrop && look.sprite) AddBackdrop(node, look);
        look::Picture(node, look, 0);
        return node;
    };
    return Template::Of<Item>(std::string(EnumUtil::Name(id)), recipe, {.id = id});
}

}  // namespace

// The two slot templates share a recipe and differ in name and id. The plate is given no id, so
// its name is what identifies it.
void AddBoardTemplates(std::vector<Template>& templates) {
    templates.push_back(Template::Of<Slot>("Slot_0", BuildSlot, {.id = ItemID::Slot_0}));
    templates.push_back(Template::Of<Slot>("slot3D", BuildSlot, {.id = ItemID::slot3D}));
    templates.push_back(Template::Of<Item>("BoardPlate", BuildBoardPlate, {}));
    for (const MapInfo& map : listMapItems) templates.push_back(MapTemplate(map.id));
    templates.push_back(MapTemplate(ItemID::mapPvp_1));
}
