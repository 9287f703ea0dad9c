#pragma once

#include "core/util/EnumUtil.h"

/// The tutorials. The numbers are in the profile.
NAMED_ENUM(TutID, None = -1, Level1, Skill, ContinuePlay, BackMenu, UpgradeLevel, Evovle, Level2, MergeLine, PopupMap,
           TutSelectMode)

/// The interface elements that a tutorial step lifts above its blocker.
NAMED_ENUM(TutUI, BtnBuyRange, BtnBuyMeele, ChangeMeelePositon, MergeMeele, BtnStart, MergeLineUI, ClickBtnShop,
           SelectMap, ReceiveMapReward, ClosePopupMap, SelectPvP, SelectDefend)
