/*
 * Picks two passengers from the saved formation whenever the plane is shown, seats their figures,
 * and hands both fighters over after a video. The offer is copied into the video's callback, so
 * the reward depends neither on the plane still being there nor on passengers chosen later.
 */
#include "battle/extras/MayBay.h"

#include "battle/scene/BattleManager.h"
#include "battle/scene/BattleScene.h"
#include "content/AudioAssistant.h"
#include "core/util/RigGraphicUtils.h"
#include "data/ItemType.h"
#include "data/User.h"
#include "engine/anim/Skeleton.h"
#include "engine/ui/Button.h"
#include "services/AdsManager.h"

namespace {

Skeleton& Seat(ItemID id, Ref<Skeleton>& passenger, Node& seat) {
    // Each showing seats a new figure, so the one from the last showing has to go or both would
    // stand there.
    if (passenger) passenger->node().Destroy();
    Skeleton& figure = RigGraphicUtils::Spawn(id, 1, AnimID::Idle, RigGraphicUtils::LastVariant, seat);
    figure.node().SetLocalPosition({0, 0, 0});
    figure.node().SetAngle(0);
    figure.node().SetLocalScale(1);
    passenger = figure;
    return figure;
}

}  // namespace

// Compares ids by their order, starting from the first of each family, so an empty formation
// yields those two. If ranged ids 5 and 3 are present, 5 wins wherever it stands in the list.
MayBay::Offer MayBay::Best(const std::vector<ItemID>& quanIDs) {
    Offer best{ItemType::meeles.front(), ItemType::ranges.front()};
    for (const ItemID id : quanIDs) {
        if (ItemType::IsRange(id) && id > best.range) {
            best.range = id;
        } else if (ItemType::IsMeele(id) && id > best.melee) {
            best.melee = id;
        }
    }
    return best;
}

void MayBay::OnActivate() {
    const Offer best = Best(User::Instance().doiHinh().quanIDs);
    idRange = best.range;
    idMelee = best.melee;
    Seat(idRange, hero1, *tf1);
    Seat(idMelee, hero2, *tf2);
    btn->onClick.SetListener(this, &MayBay::OnClick);
}

void MayBay::OnClick() {
    AudioAssistant::PlaySound("BtnClick");
    const Offer offer{idMelee, idRange};
    AdsManager::Instance()->ShowVideoReward(AdLocation::MayBay, [offer] { Grant(offer); });
}

void MayBay::Grant(Offer offer) {
    User& user = User::Instance();
    const BattleManager* battle = BattleManager::HasInstance() ? BattleManager::Instance() : nullptr;
    BattleScene* scene = BattleScene::Current();
    // Once the battle is on, nobody joins the board.
    if (!battle || !scene || battle->HasStarted()) {
        user.AddThuaIDStarterPack(offer.melee);
        user.AddThuaIDStarterPack(offer.range);
        if (scene) scene->Refresh();
        return;
    }
    for (const ItemID id : {offer.melee, offer.range}) {
        BattleScene::Grant(id);
        if (!user.GetHero(id)->Unlocked()) user.UnlockHero(id);
    }
}
