#include "defend/BtnUnitAds3D.h"

#include "battle/scene/BattleManager.h"
#include "engine/render/Canvas.h"

BtnUnitAds3D* BtnUnitAds3D::Spawn(ItemID itemID, Slot* slot) {
    auto* bubble = dynamic_cast<BtnUnitAds3D*>(SpawnAs(ItemID::btnUnitAds3D, itemID, slot));
    if (!bubble) return nullptr;
    Node& node = bubble->node();
    node.SetLocalScale(Scale);
    // It leans towards the camera as the fighters do, and the fighter shown leans with it.
    node.SetRotation(BattleManager::Tilt());
    bubble->_canvas->SetCamera(BattleManager::Instance()->mainCamera);
    return bubble;
}
