/*
 * Drops the hold on an unsettled reward when the screen goes.
 */
#include "screens/rewards/RewardScreen.h"

void RewardScreen::OnDeactivate() {
    Popup::OnDeactivate();
    debt_.Release();
}
