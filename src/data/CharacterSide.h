/*
 * Tells the player's fighters from the enemy's, as a named enum.
 */
#pragma once

#include "core/util/EnumUtil.h"

NAMED_ENUM(CharacterSide, Enemy, Player)
