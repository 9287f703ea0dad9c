/*
 * Names the stages that a battle can be in, as one enumeration.
 */
#pragma once

#include "core/util/EnumUtil.h"

NAMED_ENUM(GameState, Prepare, Playing, Win, Lose)
