/*
 * Emits a pooled effect at a place in the world and plays one of its clips, picked at random, when
 * it is initialised.
 */
#include "battle/fighter/FxItem.h"

#include "content/AudioAssistant.h"
#include "content/Content.h"
#include "engine/base/Random.h"

FxItem* FxItem::Spawn(ItemID id, Vec3 position) {
    FxItem* effect = id == ItemID::None ? nullptr : ContentPoolable::Emit<FxItem>(id);
    if (effect) effect->node().SetPosition(position);
    return effect;
}

void FxItem::Initialize() {
    Item::Initialize();
    // An effect without clips stays silent; the check also keeps the pick from indexing an empty
    // list.
    if (!clips.empty()) AudioAssistant::PlaySound(clips[Random::Cosmetic().Range(0, static_cast<int>(clips.size()))]);
}
