/*
 * Rebuilds the list on each show, one row per table entry in table order, and scrolls it back to
 * the start.
 */
#include "screens/collection/PopupCollection.h"

void PopupCollection::OnShow() {
    Popup::OnShow();
    collections.Clear();
    layoutGroup->cellSize = CellSize;
    for (const CollectionRow& row : listWordsCollections) {
        collections.Add(ItemID::collectionCellView, *cellParent).SetData(row.id);
    }
    cellParent->SetAnchoredPosition({0, 0});
}
