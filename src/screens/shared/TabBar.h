#pragma once

#include <vector>

#include "core/Prelude.h"

/// A row of tab buttons, of which one looks chosen.
class TabBar : public Component {
public:
    /// Changes only the looks.
    void Select(int index);

    Event<int> onPressed;  ///< After the click has sounded.

    std::vector<Ref<Button>> buttons;
    const Sprite* activeBtn = nullptr;
    const Sprite* inactiveBtn = nullptr;

protected:
    void OnCreate() override;
};
