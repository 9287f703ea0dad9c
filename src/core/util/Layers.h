/*
 * Names the sorting layers, tags and physics layers, and translates the identifiers into what the
 * engine's nodes and renderers take. The Get methods return the declared names through EnumUtil,
 * while the setters map an identifier to an engine value.
 */
#pragma once

#include <string_view>

#include "core/Prelude.h"
#include "core/util/EnumUtil.h"
#include "engine/render/Sorting.h"

// The order matters: SetSortingLayer uses these values, 0 to 3, as positions in its table.
NAMED_ENUM(SortingLayerID, Character, UI, Background, Foreground)
NAMED_ENUM(TagID, Player, Enemy, Food, Bullet, Default, Untagged, Pet)
NAMED_ENUM(LayerID, Character, Enemy)

class MySortingLayer {
public:
    static constexpr int CharacterBackOrder = 0;
    static constexpr int CharacterNormalOrder = 10;
    static constexpr int CharacterAttackOrder = 20;
    static constexpr int SkillFrontPlayerOrder = 30;
    static constexpr int ForegroundEffectOrder = 100;

    static std::string_view Get(SortingLayerID id) { return EnumUtil::Name(id); }

    /// For a renderer, a sorting group or a canvas.
    static void SetSortingLayer(auto& sorted, SortingLayerID id, int order) {
        using enum engine::SortingLayer;
        // Has one entry for each SortingLayerID, in the same order: Background is 2 and picks the
        // third. A new identifier needs its entry at the matching position.
        constexpr engine::SortingLayer layers[] = {Character, UI, Background, Foreground};
        sorted.sorting = {layers[static_cast<int>(id)], order};
    }
};

class MyTag {
public:
    static std::string_view Get(TagID id) { return EnumUtil::Name(id); }
};

/// The physics layers of nodes.
class MyLayer {
public:
    static constexpr int Slot = 8;
    static constexpr int Ground = 9;
    static constexpr int Enemy = 10;
    static constexpr int Character = 11;  ///< The player's fighters.
    static constexpr int Recycle = 12;    ///< The trash target.

    static std::string_view Get(LayerID id) { return EnumUtil::Name(id); }

    static void SetLayerRecursive(Node& root, int layer) {
        root.ForEachInTree([layer](Node& node) { node.layer = layer; });
    }
    static void SetLayerRecursive(Node& root, LayerID id) {
        // The identifier's own value is not the layer number: LayerID::Enemy is 1, but the nodes
        // get 10.
        SetLayerRecursive(root, id == LayerID::Enemy ? Enemy : Character);
    }
};
