#pragma once

#include "content/ILiveContentPoolable.h"
#include "data/ItemID.h"

namespace Tolvane {

/// Live content that `ContentPoolable::Emit` finds by its identifier.
class Item : public ILiveContentPoolable {
public:
    ItemID id = ItemID::None;  ///< Its template's, set when it is spawned.
};

}  // namespace Tolvane

using Tolvane::Item;
