#pragma once

#include "core/util/Layers.h"
#include "engine/render/Canvas.h"

/// The canvases that lie over a scene's own interface.
namespace Overlay {

/// Their sorting orders.
enum Order {
    PreAdCountdown = 10,
    Popups = 20,
    RewardFlights = 50,
    ItemEffects = 150,
    Tutorial = 1000,
    Banners = 1900,
    Loader = 2000,
    StoreDialog = 2100,
    AdCards = 2200,
};

inline void Bind(Canvas& canvas, Ref<Camera> camera, Order order) {
    canvas.SetCamera(camera, 2);
    MySortingLayer::SetSortingLayer(canvas, SortingLayerID::UI, order);
}

}  // namespace Overlay
