/*
 * Reads a sprite's whole texture page and crops it to the sprite's texels, unless both are equally
 * wide.
 */
#include "core/util/SpriteExtensions.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

engine::Pixels SpriteExtensions::ToTexture(const Sprite* sprite) {
    if (!sprite) {
        Log::Error("Thiếu ảnh kiếm tra lại item");
        return {100, 100};
    }
    const engine::Pixels page = sprite->texture->Read();
    return sprite->texels.size().x == page.width ? page : page.Crop(sprite->texels);
}
