#pragma once

#include <functional>
#include <vector>

#include "core/Singleton.h"
#include "core/popup/Popup.h"

/// Opens, stacks and closes the screens of one scene.
class PopupManager : public Singleton<PopupManager> {
public:
    static inline Event<PopupID, Popup*> OnShowDone;
    static inline Event<PopupID> OnCloseDoneEvent;

    /// Shows the screen on top of the others, unless it is `showingPopup`. `onOpened` may fill it first. With a
    /// `delay`, in game time, the loading screen shows meanwhile, and `onOpened` should then hold `Ref`s only.
    template <std::derived_from<Popup> T = Popup>
    void OpenPopup(PopupID id, std::function<void(T&)> onOpened = {}, float delay = 0) {
        if (id != showingPopup()) StartRoutine(Open(id, ForAnyPopup(std::move(onOpened)), delay));
    }

    /// Closes the screen if it is open, handing it to `callback` first.
    template <std::derived_from<Popup> T = Popup>
    void OnClosePopup(PopupID id, std::function<void(T&)> callback = {}) {
        if (!IsPopupActive(id)) return;
        ForAnyPopup(std::move(callback))(*GetPopup(id));
        GetPopup(id)->Close();
    }

    /// Closes the top-most screen, unless that is closing already or is the win screen.
    void CloseCurrentPopup();
    /// Hides every screen at once, without any close event.
    void DisableAllPopup();
    /// A screen reports that it has closed.
    void OnCloseDone(PopupID id);

    /// Null until it is first opened.
    Popup* GetPopup(PopupID id) const;
    bool IsPopupActive(PopupID id) const;
    /// In the order in which they were made.
    std::vector<Ref<Popup>> GetOpeningPopups() const;
    /// The last of those, which need not be the one on top; `None` when there is none.
    PopupID showingPopup() const;
    /// The open screen that is drawn over the others, if any.
    Popup* TopPopup() const;
    bool hasPopup() const { return showingPopup() != PopupID::None; }

    void OnSetupCamera(Ref<Camera> camera);
    void OnPreLoadPopup();

    std::vector<PopupID> preInstantsPopups;
    Ref<Canvas> canvas;
    Ref<Node> parentTf;

protected:
    void OnBegin() override { OnPreLoadPopup(); }

private:
    using Filler = std::function<void(Popup&)>;

    template <class T>
    static Filler ForAnyPopup(std::function<void(T&)> callback) {
        return [callback = std::move(callback)](Popup& popup) {
            if (callback) callback(dynamic_cast<T&>(popup));
        };
    }

    /// Null, and logged, for an identifier without a template.
    Popup* GetOrCreate(PopupID id);
    Routine Open(PopupID id, Filler onOpened, float delay);
    void AnnounceCount() const;

    std::vector<Ref<Popup>> popups;
};
