#pragma once

#include <string>

#include "core/Prelude.h"
#include "core/popup/PopupID.h"

namespace Korvan::Core {

/// The base of every screen. `PopupManager` makes one on first use; closing only hides it. Its recipe leaves it
/// inactive.
class Popup : public Component {
public:
    virtual void OnShow();
    /// The opening animation has ended.
    virtual void OnShowDone() {}
    virtual void Close();
    /// Closes after a moment.
    virtual Routine IEClose();
    /// Waits out the clip, then hides the screen.
    virtual Routine DestroyPopup(std::string clipName);
    /// Plays the closing clip, and nothing else.
    void Hide();

    PopupID popupID = PopupID::None;
    bool isPause = false;  ///< In the game scene, showing it stops game time.
    std::string openSound = "Popup";
    bool isPopupGameWin = false;  ///< `PopupManager::CloseCurrentPopup` leaves it open.
    bool skipClose = false;       ///< While set, `Close` does not close it.
    bool isClosing = false;

    // Hiding the screen drops all but their permanent listeners, so `onCloseDone` only ever reaches those.
    Event<> onOpen;
    Event<> onClose;  ///< Just before it is hidden.
    Event<> onCloseDone;

    // Each of these may be absent.
    Ref<Animator> animator;  ///< With the clips "Open" and "Close", in real time.
    Ref<Button> btnClose;
    Ref<Node> rootObj;  ///< The body, which is shrunk on long screens.

protected:
    void OnCreate() override;
    void OnDeactivate() override;

    /// What a close button does.
    void OnCloseClicked();

private:
    void FinishClosing();

    RoutineID closing_{};
};

}  // namespace Korvan::Core

using Korvan::Core::Popup;
