#pragma once

#include "core/util/EnumUtil.h"

/// Where in the game a video was watched or gold changed hands. The names are sent to the outside services as they are.
NAMED_ENUM(AdLocation, None, BuyHero, BuyMeele, Spin, ConQua, GoldUpLevelHero, RemoveAds, PopupNewCharacter,
           UnlockSkill, PackBuyUnit, ShopGold, AdsUpgradeSkill, LuckySpinCard, StarterPack, MayBay, DailyReward,
           DailyNextDay, PopupChallengeMode, UnlockPvPMode, SpinAdsWinPvP, NoThanksPvP, x2Gold, BtnBubbleAds,
           CheatRV_Win_Lv3, ToggleX2Speed, ToggleX2Dmg, ToggleX2Gold)
