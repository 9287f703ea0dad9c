/*
 * Turns two buttons into a yes or no that the owner polls. A press does not close the dialog; the
 * owner destroys it.
 */
#include "services/local/StoreDialog.h"

#include "data/SpriteManager.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

void StoreDialog::OnCreate() {
    btnConfirm->onClick.AddListener(this, [this] { confirmed_ = true; });
    btnCancel->onClick.AddListener(this, [this] { confirmed_ = false; });
    // OnDestroy takes this back, so the two calls must stay paired.
    Engine::Get().SetSystemDialogShown(true);
}

void StoreDialog::OnDestroy() {
    Engine::Get().SetSystemDialogShown(false);
}

void StoreDialog::SetData(ItemID pack, std::string_view title, std::string_view price) {
    imgProduct->sprite = SpriteManager::Instance().GetSprite(pack);
    txtProduct->SetText(title);
    txtPrice->SetText(price);
}
