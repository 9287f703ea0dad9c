/*
 * Names the screens. `PopupManager` uses an identifier to find a screen it has made or the
 * template to make it from, and answers `None` when no screen is open.
 */
#pragma once

#include "core/util/EnumUtil.h"

/* Entries without a value number themselves from 0, so inserting or moving one shifts those after
   it. `None` is not the zero value: that is `PopupComingSoon`. `PopupGDPR` has its own number, far
   from the rest, so the values do not suit an array index. */
NAMED_ENUM(PopupID, PopupComingSoon, PopupDailyGift, PopupDailyMission, PopupGameLose, PopupGameWin, PopupPause,
           PopupQuitGame, PopupRateGame, PopupSetting, PopupShop, PopupUpdateGame, PopupWarning, PopupRevive,
           PopupLeaderBoard, PopupLeaderboardProfile, PopupLoading, PopupOpenChest, PopupRewardDetail,
           PopupSettingInGame, PopupMessage, PopupDailyReward, PopupSpin, PopupSpecialOffers, PopupStarChest,
           PopupIdleReward, PopupEndLevel, PopupRandomReward, PopupBuyPlayTicket, PopupConfirm, PopupUnlock,
           PopupAdsReward, PopupBoosterIngame, PopupTutorial, PopupSkins, PopupUnlockItem, PopupSelectFrog,
           PopupEndGame, PopupMatching, PopupTryNow, PopupNotice, PopupSelectMap, PopupBuyGold, PopupCard, PopupConQua,
           PopupNewCharacter, PopupNewMap, PopupEvolve, PopupEvovleDone, PopupUpLevelHero, PopupHero, PopupCheat,
           PopupUnlockSkill, PopupBonusLevel, PopupInAppBuyUnit, PopupCollection, PopupSpinCard, PopupStarterPack,
           PopupClaimItem, PopupChallengeMode, PopupPvP, PopupSelectPvpMode, PopupSetUserName, PopupLoadingPvp,
           PopupSurrender, PopupX2Gold, PopupSpecialPack, None, PopupGDPR = 999999)
