#pragma once

#include <optional>
#include <string_view>

#include "core/Prelude.h"
#include "data/ItemID.h"

/// The stand-in store's question. Like a dialog of the system, it keeps the focus from the game while it is up.
class StoreDialog : public Component {
public:
    void SetData(ItemID pack, std::string_view title, std::string_view price);
    /// Nothing until the player has chosen.
    std::optional<bool> confirmed() const { return confirmed_; }

    Ref<Image> imgProduct;
    Ref<Label> txtProduct;
    Ref<Label> txtPrice;
    Ref<Button> btnConfirm;
    Ref<Button> btnCancel;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    std::optional<bool> confirmed_;
};
