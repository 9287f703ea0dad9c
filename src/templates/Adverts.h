#pragma once

#include "core/Prelude.h"

/// The made-up toy-shop adverts that the stand-in ad services show. Each call picks one at random.
namespace Adverts {

/// Fills the whole screen and takes the pointer. It leaves room for a bar at the top and a button at the bottom.
void AddPoster(Node& parent, float barHeight);
/// Fills a strip as high as a banner.
void AddStrip(Node& parent);
/// The "Ad" mark.
void AddBadge(Node& parent, const Anchoring& place);

}  // namespace Adverts
