/*
 * Writes an item's amount behind a prefix, where an empty prefix differs from none: 3 reads "3"
 * with the first and "x3" with the second.
 */
#include "screens/shared/ItemValueCell.h"

#include "core/util/NumberUtils.h"
#include "engine/ui/Label.h"

void ItemValueCell::SetData(ItemValue itemValue, std::optional<std::string_view> prefix, bool skipIcon, bool toKMB) {
    ItemCell::SetData(itemValue.item, skipIcon);
    value = itemValue.value;
    const std::string amount = toKMB ? NumberUtils::ToKMB(value) : std::to_string(value);
    txtValue->SetText(fmt::format("{}{}", prefix.value_or("x"), amount));
}

void ItemValueCell::SetReward(ItemValue itemValue) {
    SetData(itemValue, itemValue.item == ItemID::Gold ? "" : "x");
}
