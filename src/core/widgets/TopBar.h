/*
 * Makes the gold counter reachable through a singleton.
 */
#pragma once

#include "core/Singleton.h"
#include "core/widgets/ItemValueUI.h"

class TopBar : public Singleton<TopBar> {
public:
    Ref<ItemValueUI> gold;
};
