/*
 * Fills the message box and its buttons. Show asks the running scene's PopupManager to open the
 * box and passes a filler that calls SetData, which writes both texts and sets up the buttons
 * through RegisterButtion.
 */
#include "core/popup/PopupNotice.h"

#include "core/popup/PopupManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

void ButtonExtension::RegisterButtion(Button& button, const std::optional<ButtonContent>& content) {
    button.onClick.RemoveAllListeners();
    if (content && content->action) button.onClick.AddListener(&button, content->action);
    button.node().GetInChildren<Label>(true)->SetText(content ? content->content : "OK");
    button.node().SetActive(true);
}

void PopupNotice::Show(std::string_view title, std::string_view content) {
    PopupManager* popups = PopupManager::Instance();
    if (!popups) return;
    popups->OpenPopup<PopupNotice>(PopupID::PopupNotice, [&](PopupNotice& box) { box.SetData(title, content); });
}

void PopupNotice::SetData(std::string_view title, std::string_view content,
                          const std::vector<std::optional<ButtonContent>>& buttonContents) {
    txtTitle->SetText(title);
    txtContent->SetText(content);
    for (std::size_t i = 0; i < btns.size(); ++i) {
        Button& button = *btns[i];
        button.node().SetActive(false);
        // An empty optional still gives a visible button, whereas a position past the end of the
        // list stays hidden.
        if (i < buttonContents.size()) ButtonExtension::RegisterButtion(button, buttonContents[i]);
        // Must follow RegisterButtion, which removes every listener: added earlier, the close
        // would be lost.
        button.onClick.AddListener(this, &PopupNotice::OnCloseClicked);
    }
}
