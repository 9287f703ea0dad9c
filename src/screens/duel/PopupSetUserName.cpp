/*
 * Edits the player's name and passes it on confirmation to the profile, the leaderboard and the
 * listening labels, in that order.
 */
#include "screens/duel/PopupSetUserName.h"

#include "content/AudioAssistant.h"
#include "core/GameEvent.h"
#include "data/User.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "services/FLeaderBoardManager.h"

void PopupSetUserName::OnShow() {
    Popup::OnShow();
    _inputField->characterLimit = MaxNameLength;
    _inputField->SetText(User::Instance().PlayerName());
    _inputField->Focus();
    // With the old name selected, typing replaces it at once.
    _inputField->SelectAll();
    _btnConfirm->onClick.SetListener(this, &PopupSetUserName::OnConfirm);
}

// Any text is a name, the empty one too.
void PopupSetUserName::OnConfirm() {
    if (isClosing) return;
    AudioAssistant::PlaySound("BtnClick");
    User& user = User::Instance();
    // Stored before the event is raised, because the listeners take no argument and read the name
    // back from User.
    user.SetPlayerName(_inputField->text());
    if (FLeaderBoardManager* leaderboard = FLeaderBoardManager::Instance())
        leaderboard->ChangeUserName(user.PlayerName());
    GameEvent::OnChangeUserName.Invoke();
    Close();
}
