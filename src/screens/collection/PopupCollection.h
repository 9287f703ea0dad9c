#pragma once

#include "core/popup/Popup.h"
#include "data/CollectionData.h"
#include "engine/ui/GridLayout.h"
#include "screens/collection/CollectionCellView.h"
#include "screens/shared/CellList.h"

/// A row for each fighter of the collection, with the gold that owning it pays.
class PopupCollection : public Popup {
public:
    static constexpr Vec2 CellSize{810, 480};
    static constexpr const auto& listWordsCollections = ::listWordsCollections;

    void OnShow() override;

    Ref<Node> cellParent;  ///< Its anchored y is how far the list has scrolled.
    Ref<engine::GridLayout> layoutGroup;
    CellList<CollectionCellView> collections;
};
