/*
 * Makes screens on demand, opens and closes them, and reports how many are open. `Open` takes a
 * screen from `GetOrCreate`, has the caller fill it, brings it to the front and shows it; a
 * closing screen calls back through `OnCloseDone`. Whether a screen is open is read from its node,
 * and which one is on top from the order of the children under `parentTf`, so neither is stored
 * separately.
 */
#include "core/popup/PopupManager.h"

#include "content/Content.h"
#include "core/GameEvent.h"
#include "core/util/Waits.h"
#include "core/widgets/Overlay.h"
#include "engine/anim/Animator.h"

namespace {

// A screen that is playing its closing clip is still active and counts as open until it is hidden.
bool IsOpen(Ref<Popup> popup) {
    return popup && popup->node().activeSelf();
}

}  // namespace

Popup* PopupManager::GetOrCreate(PopupID id) {
    // Closed screens stay in the list, so a second request for the same identifier gets the same
    // object back.
    if (Popup* existing = GetPopup(id)) return existing;
    const Template* original =
        Content::GetPrefab<Popup>([id](const Template& candidate) { return candidate.traits.popupID == id; });
    if (!original) {
        Log::Error("There is no template for {}", id);
        return nullptr;
    }
    Node& made = engine::Instantiate(original->recipe, *parentTf);
    made.name = original->name;
    made.SetPlacement({.anchoring = Anchoring::Fill()});
    Popup* popup = made.Get<Popup>();
    // `GetPopup` searches by this field, so without it the next request would not find the screen
    // and would make another.
    popup->popupID = id;
    popups.push_back(popup);
    return popup;
}

Routine PopupManager::Open(PopupID id, Filler onOpened, float delay) {
    // Held as a `Ref` because the screen may be destroyed during the waits below; each wait is
    // followed by a new check.
    const Ref<Popup> popup = GetOrCreate(id);
    if (!popup) co_return;
    if (delay > 0) {
        OpenPopup(PopupID::PopupLoading);
        co_yield WaitCache::Get(delay);
        OnClosePopup(PopupID::PopupLoading);
        if (!popup) co_return;
    }

    // Filling comes before `OnShow`, so the content is in place when the screen appears, and a
    // listener the caller adds to `onOpen` hears this opening.
    onOpened(*popup);
    popup->node().SetAsLastSibling();
    popup->OnShow();
    AnnounceCount();

    // `OnShow` has just started the opening clip, and its length sets the wait. Without an
    // animator or a current clip, the opening counts as done at once.
    if (const Clip* opening = popup->animator ? popup->animator->current() : nullptr) {
        co_yield WaitCache::GetRealTime(opening->length);
        if (!popup) co_return;
    }
    popup->OnShowDone();
    OnShowDone.Invoke(id, popup.Get());
}

void PopupManager::CloseCurrentPopup() {
    Popup* top = TopPopup();
    // Only the top screen is considered. If it is a win screen or already closing, those beneath
    // it stay open too.
    if (!top || top->isPopupGameWin || top->isClosing) return;
    top->Close();
    StartRoutine(top->IEClose());
}

// Hides the top screen again and again until none is open. This goes around `Close`, so no closing
// clip plays and neither the scene nor the bus is told.
void PopupManager::DisableAllPopup() {
    while (Popup* top = TopPopup()) top->node().SetActive(false);
}

void PopupManager::OnCloseDone(PopupID id) {
    OnCloseDoneEvent.Invoke(id);
    GameEvent::OnCloseQuaBay.Invoke();
    AnnounceCount();
}

void PopupManager::AnnounceCount() const {
    GameEvent::OnPopupChanged.Invoke(static_cast<int>(std::ranges::count_if(popups, IsOpen)));
}

Popup* PopupManager::GetPopup(PopupID id) const {
    const auto found = std::ranges::find_if(popups, [id](Ref<Popup> popup) { return popup && popup->popupID == id; });
    return found == popups.end() ? nullptr : found->Get();
}

bool PopupManager::IsPopupActive(PopupID id) const {
    return IsOpen(GetPopup(id));
}

std::vector<Ref<Popup>> PopupManager::GetOpeningPopups() const {
    std::vector<Ref<Popup>> open;
    std::ranges::copy_if(popups, std::back_inserter(open), IsOpen);
    return open;
}

PopupID PopupManager::showingPopup() const {
    const auto last = std::find_if(popups.rbegin(), popups.rend(), IsOpen);
    return last == popups.rend() ? PopupID::None : (*last)->popupID;
}

// Goes through the children in order and keeps the last open one, which is the one opened latest,
// as `Open` moves each screen to the end.
Popup* PopupManager::TopPopup() const {
    Popup* top = nullptr;
    for (const Node& child : parentTf->children()) {
        if (Popup* popup = child.Get<Popup>(); IsOpen(popup)) top = popup;
    }
    return top;
}

void PopupManager::OnSetupCamera(Ref<Camera> camera) {
    Overlay::Bind(*canvas, camera, Overlay::Popups);
    DisableAllPopup();
}

// Making these ahead spares their first opening the work. They are not shown, since a screen's
// recipe leaves it inactive.
void PopupManager::OnPreLoadPopup() {
    for (const PopupID id : preInstantsPopups) GetOrCreate(id);
}
