/*
 * Turns one challenge record into a carousel card and keeps the record's level and rewards in
 * fields for the popup to read when the card is selected.
 */
#include "screens/challenge/ChallengeModeCell.h"

#include "core/util/RigGraphicUtils.h"
#include "data/CharacterDataManager.h"
#include "data/ItemType.h"
#include "data/User.h"
#include "engine/anim/Skeleton.h"
#include "engine/ui/Label.h"

void ChallengeModeCell::SetData(const LevelChallengeData& record) {
    level = record.level;
    // A record without a hero falls back to this one, so the card has a hero to give in every
    // case.
    heroReward = record.heroReward == ItemID::None ? ItemID::Danh_Gan_2 : record.heroReward;
    mapID = record.mapReward;
    bossID = CharacterDataManager::Instance().Strongest(record.levelChallengeDoiHinh.quanIDs);
    // Has to be known before the figure is spawned, which takes its tint from it. With progress at
    // 3, levels 0 to 3 are open and 4 is locked; level 3 is labelled "4".
    isLock = User::Instance()[ItemID::playingLevelChallenge] < level;
    txtNumber->SetText(fmt::to_string(level + 1));
    ShowHeroGraphic(bossID, AnimID::Idle, *bossTf);
}

void ChallengeModeCell::ShowHeroGraphic(ItemID heroID, AnimID animID, Node& heroTf) {
    if (skeletonGraphic) skeletonGraphic->node().Destroy();
    skeletonGraphic = RigGraphicUtils::Spawn(heroID, 1, animID, 0, heroTf);
    const float size = ItemType::IsAlphabetMelee(heroID) || ItemType::IsAlphabetRange(heroID) ? 4 : 3;
    // The negative x mirrors the figure.
    skeletonGraphic->scale = {-size, size};
    skeletonGraphic->color = isLock ? lockColor : unlockColor;
}
