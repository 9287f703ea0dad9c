/*
 * Lists the objects that can be made by name or identifier while the game runs, each as a
 * component type, a name, a builder function and a few options. BuildSplashScene assigns the
 * result to the content registry's cItems, and code elsewhere then asks for an object by its key,
 * as Board::ShowRows does with "BoardPlate". The list is put together in three stages: the entries
 * written out here, the debug popup where it is compiled in, and the groups added by the Add
 * functions. Position in the list matters, because an earlier template takes precedence over a
 * later one with the same identifier.
 */
#include "app/TemplateList.h"

#include "battle/fighter/CharacterHpBarItem.h"
#include "battle/fighter/DmgItem.h"
#include "battle/fighter/GoldItem.h"
#include "core/popup/PopupLoading.h"
#include "core/popup/PopupNotice.h"
#include "core/widgets/ItemIcon.h"
#include "engine/render/Canvas.h"
#include "screens/cards/PopupCard.h"
#include "screens/cards/PopupUnlockSkill.h"
#include "screens/challenge/PopupChallengeMode.h"
#include "screens/challenge/PopupNewMap.h"
#include "screens/collection/PopupCollection.h"
#include "screens/daily/PopupClaimItem.h"
#include "screens/daily/PopupDailyReward.h"
#include "screens/duel/PopupPvP.h"
#include "screens/duel/PopupSelectModePvp.h"
#include "screens/duel/PopupSetUserName.h"
#include "screens/duel/PopupSurrender.h"
#include "screens/heroes/PopupEvolve.h"
#include "screens/heroes/PopupEvovleDone.h"
#include "screens/heroes/PopupHero.h"
#include "screens/heroes/PopupUpLevelHero.h"
#include "screens/packs/PopupInAppBuyUnit.h"
#include "screens/packs/PopupSpecialPack.h"
#include "screens/packs/PopupStarterPack.h"
#include "screens/rewards/PopupBonusLevel.h"
#include "screens/rewards/PopupConQua.h"
#include "screens/rewards/PopupNewCharacter.h"
#include "screens/rewards/PopupSpin.h"
#include "screens/rewards/PopupSpinCard.h"
#include "screens/rewards/PopupX2Gold.h"
#include "screens/settings/PopupGDPR.h"
#include "screens/settings/PopupSetting.h"
#include "screens/shop/PopupShop.h"
#include "services/local/AdCard.h"
#include "services/local/StoreDialog.h"
#include "templates/Templates.h"

#ifdef TWINRANKS_DEBUG_TOOLS
#include "debug/PopupCheat.h"
#endif

// Makes a new list at each call and keeps no state. The builders are handed over as functions, so
// a new kind of object needs its component type, its builder and an entry here or in one of the
// groups. The type given to Of should be the component that callers expect to get back; several
// names may share one type, as the three AdCard entries do with a different builder each.
std::vector<Template> TemplateList() {
    // The name and the identifier are separate keys and need not match: "ShopAdsCellView" goes
    // with adsShopCellView, and "PopupSelectModePvp" with PopupSelectPvpMode. Changing one leaves
    // the other as it was, so look for users of both. Popups carry a popupID, while cells and
    // small items carry an id. ItemMove, the ad cards, the banner strip and the store dialog have
    // neither, which leaves the name as their one key. Options left out keep their defaults; those
    // given must follow the order of the fields in the struct, so id comes before reused.
    std::vector<Template> templates{
        Template::Of<ItemIcon>("ItemIcon", BuildItemIcon, {.id = ItemID::ItemIcon, .reused = true}),
        Template::Of<ItemMove>("ItemMove", BuildItemMove, {.reused = true}),
        Template::Of<IconLoadingItem>("IconLoadingItem", BuildIconLoadingItem, {.id = ItemID::iconLoadingItem}),

        Template::Of<CharacterHpBarItem>("HpBar", BuildHpBar, {.id = ItemID::HpBar}),
        Template::Of<DmgItem>("DmgItem", BuildDmgItem, {.id = ItemID::DmgItem, .reused = true}),
        Template::Of<GoldItem>("goldItem", BuildGoldItem, {.id = ItemID::goldItem, .reused = true}),

        Template::Of<AdCard>("VideoCard", BuildVideoCard, {}),
        Template::Of<AdCard>("InterstitialCard", BuildInterstitialCard, {}),
        Template::Of<AdCard>("AppOpenCard", BuildAppOpenCard, {}),
        Template::Of<Canvas>("BannerStrip", BuildBannerStrip, {}),
        Template::Of<StoreDialog>("StoreDialog", BuildStoreDialog, {}),

        Template::Of<PopupNotice>("PopupNotice", BuildPopupNotice, {.popupID = PopupID::PopupNotice}),
        Template::Of<PopupLoading>("PopupLoading", BuildPopupLoading, {.popupID = PopupID::PopupLoading}),

        Template::Of<PopupShop>("PopupShop", BuildPopupShop, {.popupID = PopupID::PopupShop}),
        Template::Of<ShopAdsCellView>("ShopAdsCellView", BuildShopAdsCell, {.id = ItemID::adsShopCellView}),
        Template::Of<ShopItemCellView>("ShopItemCellView", BuildShopItemCell, {.id = ItemID::itemShopCellView}),
        Template::Of<ShopMapCellView>("ShopMapCellView", BuildShopMapCell, {.id = ItemID::shopMapCellView}),
        Template::Of<PopupChallengeMode>("PopupChallengeMode", BuildPopupChallengeMode,
                                         {.popupID = PopupID::PopupChallengeMode}),
        Template::Of<ChallengeModeCell>("ChallengeModeCell", BuildChallengeModeCell,
                                        {.id = ItemID::levelChallengeCell}),
        Template::Of<PopupNewMap>("PopupNewMap", BuildPopupNewMap, {.popupID = PopupID::PopupNewMap}),
        Template::Of<PopupSpin>("PopupSpin", BuildPopupSpin, {.popupID = PopupID::PopupSpin}),
        Template::Of<PopupX2Gold>("PopupX2Gold", BuildPopupX2Gold, {.popupID = PopupID::PopupX2Gold}),
        Template::Of<PopupBonusLevel>("PopupBonusLevel", BuildPopupBonusLevel, {.popupID = PopupID::PopupBonusLevel}),
        Template::Of<PopupConQua>("PopupConQua", BuildPopupConQua, {.popupID = PopupID::PopupConQua}),
        Template::Of<PopupNewCharacter>("PopupNewCharacter", BuildPopupNewCharacter,
                                        {.popupID = PopupID::PopupNewCharacter}),
        Template::Of<PopupSpinCard>("PopupSpinCard", BuildPopupSpinCard, {.popupID = PopupID::PopupSpinCard}),
        Template::Of<PopupCard>("PopupCard", BuildPopupCard, {.popupID = PopupID::PopupCard}),
        Template::Of<CardCellView>("CardCellView", BuildCardCell, {.id = ItemID::CardCellView}),
        Template::Of<SkillCellView>("SkillCellView", BuildSkillCell, {.id = ItemID::SKillCellView}),
        Template::Of<PopupUnlockSkill>("PopupUnlockSkill", BuildPopupUnlockSkill,
                                       {.popupID = PopupID::PopupUnlockSkill}),
        Template::Of<PopupDailyReward>("PopupDailyReward", BuildPopupDailyReward,
                                       {.popupID = PopupID::PopupDailyReward}),
        Template::Of<PopupClaimItem>("PopupClaimItem", BuildPopupClaimItem, {.popupID = PopupID::PopupClaimItem}),
        Template::Of<PopupCollection>("PopupCollection", BuildPopupCollection, {.popupID = PopupID::PopupCollection}),
        Template::Of<CollectionCellView>("CollectionCellView", BuildCollectionCell, {.id = ItemID::collectionCellView}),
        Template::Of<WordImageCell>("WordImageCell", BuildWordImageCell, {.id = ItemID::wordImageCell}),
        Template::Of<PopupHero>("PopupHero", BuildPopupHero, {.popupID = PopupID::PopupHero}),
        Template::Of<UI_HeroCell>("UI_HeroCell", BuildHeroCell, {.id = ItemID::UI_HeroCell}),
        Template::Of<PopupUpLevelHero>("PopupUpLevelHero", BuildPopupUpLevelHero,
                                       {.popupID = PopupID::PopupUpLevelHero}),
        Template::Of<PopupEvolve>("PopupEvolve", BuildPopupEvolve, {.popupID = PopupID::PopupEvolve}),
        Template::Of<PopupEvovleDone>("PopupEvovleDone", BuildPopupEvovleDone, {.popupID = PopupID::PopupEvovleDone}),
        Template::Of<PopupStarterPack>("PopupStarterPack", BuildPopupStarterPack,
                                       {.popupID = PopupID::PopupStarterPack}),
        Template::Of<PopupSpecialPack>("PopupSpecialPack", BuildPopupSpecialPack,
                                       {.popupID = PopupID::PopupSpecialPack}),
        Template::Of<PopupInAppBuyUnit>("PopupInAppBuyUnit", BuildPopupInAppBuyUnit,
                                        {.popupID = PopupID::PopupInAppBuyUnit}),
        Template::Of<PopupSetting>("PopupSetting", BuildPopupSetting, {.popupID = PopupID::PopupSetting}),
        Template::Of<PopupGDPR>("PopupGDPR", BuildPopupGDPR, {.popupID = PopupID::PopupGDPR}),
        Template::Of<PopupSelectModePvp>("PopupSelectModePvp", BuildPopupSelectModePvp,
                                         {.popupID = PopupID::PopupSelectPvpMode}),
        Template::Of<PopupPvP>("PopupPvP", BuildPopupPvP, {.popupID = PopupID::PopupPvP}),
        Template::Of<PopupSetUserName>("PopupSetUserName", BuildPopupSetUserName,
                                       {.popupID = PopupID::PopupSetUserName}),
        Template::Of<PopupSurrender>("PopupSurrender", BuildPopupSurrender, {.popupID = PopupID::PopupSurrender}),
    };
#ifdef TWINRANKS_DEBUG_TOOLS
    // The popup's header is included under the same macro, so this entry cannot move out of the
    // block. It is added after the list above and before the groups, and a build without the macro
    // has no template for PopupID::PopupCheat from here.
    templates.push_back(Template::Of<PopupCheat>("PopupCheat", BuildPopupCheat, {.popupID = PopupID::PopupCheat}));
#endif
    // Each group receives this same vector and adds to what is already there. The order of the
    // calls decides which template is found first if two groups use one identifier, so a group
    // that is to take precedence has to be called earlier. A name used in one group must not
    // return in another or in the entries above.
    AddBoardTemplates(templates);
    AddBoardExtraTemplates(templates);
    AddFighterTemplates(templates);
    AddEffectTemplates(templates);
    AddProjectileTemplates(templates);
    AddSkillTemplates(templates);
    AddSkillTextTemplates(templates);
    AddDefendBubbleTemplates(templates);
    AddDuelTemplates(templates);
    // The local vector is moved or built in place for the caller, so returning it by value copies
    // no templates.
    return templates;
}
