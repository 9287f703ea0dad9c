#pragma once

#include "core/Prelude.h"

/// The made-up toy-shop adverts that the stand-in ad services show. Each call picks one at random.
namespace Adverts {

/// Fills the whole screen, and leaves the top `barHeight` and the bottom 260 pixels free of anything to read.
void AddPoster(Node& parent, float barHeight);
/// Fills a strip as high as a banner.
void AddStrip(Node& parent);
/// The "Ad" mark.
void AddBadge(Node& parent, const Anchoring& place);

}  // namespace Adverts
