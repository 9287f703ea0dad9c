#pragma once

#include "core/popup/Popup.h"

namespace engine {
class InputField;
}

/// Renames the player, on the profile and on the leaderboard.
class PopupSetUserName : public Popup {
public:
    /// The longest name, in characters; every label that shows the player's name has room for it.
    static constexpr std::size_t MaxNameLength = 12;

    void OnShow() override;

    Ref<engine::InputField> _inputField;
    Ref<Button> _btnConfirm;

private:
    void OnConfirm();
};
