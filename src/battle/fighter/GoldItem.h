#pragma once

#include "battle/fighter/FloatingText.h"

/// The gold that a fallen enemy leaves in the defend mode. It only shows the amount, and pays nothing.
class GoldItem : public FloatingText {
public:
    void Show(MainCharacter& fighter, int amount);
    /// Sinks from the middle of the screen.
    void ShowText(std::string_view text) { Float(nullptr, text, yellow, {0, -300}, Ease::Linear); }

    Color yellow;
};
