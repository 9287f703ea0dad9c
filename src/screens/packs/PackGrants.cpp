#include "screens/packs/PackGrants.h"

#include "content/AudioAssistant.h"
#include "core/GameEvent.h"
#include "data/User.h"

namespace PackGrants {

void Announce(ItemID pack) {
    GameEvent::OnBuyStarterPack.Invoke();
    AudioAssistant::PlaySound("Spawn");
    User::Instance().Add(pack, 1);
}

void GrantCopies(ItemID id, int count, BattleScene::Place place) {
    for (int i = 0; i < count; ++i) BattleScene::Grant(id, place);
    User::Instance().UnlockNewHero(id);
}

void GrantHeroes(const std::vector<ItemID>& heroes, BattleScene::Place place) {
    for (const ItemID hero : heroes) {
        BattleScene::Grant(hero, place);
        User::Instance().UnlockNewHero(hero);
    }
}

std::vector<ItemID> SpecialPackHeroes(ItemID melee, ItemID range) {
    return {melee, range, ItemID::Danh_Gan_4, ItemID::Danh_Xa_4};
}

}  // namespace PackGrants
