#include "core/widgets/Theme_UI.h"

void Theme_UI::OnActivate() {
    // On the splash screen this runs before the start-up has recorded the theme.
    if (const BaseScene* scene = BaseScene::Instance()) BaseScene::theme = scene->sceneTheme();

    for (const ThemeItems& items : themeObjectsList) {
        for (const Ref<Node> object : items.listObjects) {
            if (object) object->SetActive(items.theme == BaseScene::theme);
        }
    }
}
