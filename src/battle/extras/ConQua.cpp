/*
 * Looks up the parents for a FlyingGift and reveals its box before hiding itself; without one it
 * just hides.
 */
#include "battle/extras/ConQua.h"

#include "battle/scene/FlyingGift.h"
#include "engine/ui/Button.h"

void ConQua::OnQuaMoveFinish() {
    if (FlyingGift* gift = node().GetInParents<FlyingGift>()) gift->quaBox->node().SetActive(true);
    node().SetActive(false);
}
