/*
 * Builds the list of icons once, in the constructor: first the entries of the file, then two
 * portraits for each of the player's fighters, then one for each catalogue fighter still without
 * an icon. Lookups go by item and index.
 */
#include "data/SpriteManager.h"

#include "core/BaseScene.h"
#include "data/CharacterDataManager.h"
#include "data/DesignerAsset.h"
#include "data/Records.h"

namespace {

ItemSprite ReadItemSprite(const Json& entry) {
    entry.AllowOnly({"ID", "sprite", "others"});
    // The list keeps addresses, so the sprites must stay where `Resources` holds them.
    const auto readSprite = [](const Json& name) { return &Resources::GetSprite(name); };
    return {EnumUtil::Read<ItemID>(entry["ID"]), readSprite(entry["sprite"]),
            Records::ReadList(entry, "others", readSprite)};
}

const Sprite* Portrait(ItemID id, std::string_view skin) {
    return &Resources::GetSprite(fmt::format("portraits/{}/{}", id, skin));
}

}  // namespace

SpriteManager& SpriteManager::Instance() {
    return DesignerAsset<SpriteManager>("sprites");
}

SpriteManager::SpriteManager(const Json& file) : itemSprites(Records::ReadList(file, "itemSprites", ReadItemSprite)) {
    file.AllowOnly({"itemSprites"});
    const CharacterDataManager& catalogue = CharacterDataManager::Instance();
    for (const ItemID id : catalogue.PlayerIDs()) {
        itemSprites.push_back({id, Portrait(id, "plain"), {Portrait(id, "evolved")}});
    }
    for (const ItemID id : catalogue.AllIDs()) {
        // Has to follow the loop above, whose fighters would otherwise get a second entry here.
        if (!GetSprite(id)) itemSprites.push_back({id, Portrait(id, "evolved")});
    }
}

const Sprite* SpriteManager::GetSprite(ItemID id, int index) const {
    const ItemSprite* item = Records::Find(itemSprites, &ItemSprite::ID, id);
    // Index 0 is the main sprite and 1 is `others[0]`, so with two others 2 is the last valid
    // index.
    if (!item || index < 0 || index > std::ssize(item->others)) return nullptr;
    return index == 0 ? item->sprite : item->others[index - 1];
}

const Sprite* SpriteManager::GetSpriteTheme(ItemID id) const {
    return GetSprite(id, BaseScene::theme == Theme::Normal ? 0 : 1);
}
