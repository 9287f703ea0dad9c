#pragma once

#include <vector>

#include "core/BaseScene.h"

struct ThemeItems {
    Theme theme = Theme::Normal;
    std::vector<Ref<Node>> listObjects;
};

/// Whenever it becomes active, shows the objects of the game's theme and hides those of the others.
class Theme_UI : public Component {
public:
    void SetActive(bool active) { node().SetActive(active); }

    std::vector<ThemeItems> themeObjectsList;

protected:
    void OnActivate() override;
};
