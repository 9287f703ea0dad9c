#include "screens/rewards/RewardScreen.h"

#include "core/widgets/HeldBack.h"
#include "data/User.h"

void RewardScreen::OnDeactivate() {
    Popup::OnDeactivate();
    Settle();
}

void RewardScreen::Owe(ItemValue plainReward) {
    Settle();
    User::Instance().Add(plainReward.item, plainReward.value);
    HeldBack::Hold(plainReward.item, plainReward.value);
    owed_ = plainReward;
}

void RewardScreen::TakeOver(ItemValue credited) {
    Settle();
    owed_ = credited;
}

void RewardScreen::Settle() {
    if (const auto reward = std::exchange(owed_, std::nullopt)) HeldBack::Release(reward->item, reward->value);
}
