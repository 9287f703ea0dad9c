#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "core/popup/Popup.h"

struct ButtonContent {
    std::function<void()> action;
    std::string content;  ///< The label.
};

namespace ButtonExtension {

/// Makes the content the button's only use, and shows the button. With no content it reads "OK" and does nothing.
void RegisterButtion(Button& button, const std::optional<ButtonContent>& content);

}  // namespace ButtonExtension

/// The message box.
class PopupNotice : public Popup {
public:
    /// Opens it in the running scene, with its close button only.
    static void Show(std::string_view title, std::string_view content);

    /// Shows one of `btns` for each of the button contents; any of them also closes the box.
    void SetData(std::string_view title, std::string_view content,
                 const std::vector<std::optional<ButtonContent>>& buttonContents = {});

    std::vector<Ref<Button>> btns;
    Ref<Label> txtTitle;
    Ref<Label> txtContent;
};
