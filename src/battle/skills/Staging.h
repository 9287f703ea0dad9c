#pragma once

#include "core/util/Layers.h"
#include "engine/render/Renderer.h"

/// Where the car and the gunner head when they leave: an x beyond the right edge of every screen.
inline constexpr float ExitX = 15;

/// Draws the sorting group on that node just in front of the fighters that stand at its height.
inline void SortAmongFighters(Node& actor) {
    const int order = static_cast<int>((100 - actor.position().y) * 10) + 1;
    MySortingLayer::SetSortingLayer(*actor.Get<engine::SortingGroup>(), SortingLayerID::Character, order);
}
