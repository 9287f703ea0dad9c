#include "screens/rewards/RewardScreen.h"

#include "data/User.h"

void RewardScreen::OnDeactivate() {
    Popup::OnDeactivate();
    Settle();
}

void RewardScreen::Owe(ItemValue plainReward) {
    Settle();
    owed_ = plainReward;
}

void RewardScreen::Settle() {
    if (const auto reward = std::exchange(owed_, std::nullopt)) User::Instance().Add(reward->item, reward->value);
}
