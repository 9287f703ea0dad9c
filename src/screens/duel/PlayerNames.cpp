/*
 * Cuts names by whole code points and prepares labels to show them as plain text.
 */
#include "screens/duel/PlayerNames.h"

#include "engine/ui/Label.h"
#include "engine/ui/Utf8.h"

namespace PlayerNames {

std::string Shorten(std::string_view name, int maxCount) {
    std::string_view rest = name;
    for (int count = 0; count < maxCount && !rest.empty(); ++count) engine::utf8::Take(rest);
    // Nothing left over means the name fits: six characters stay whole, while "Abcdefg" becomes
    // "Abcdef...".
    if (rest.empty()) return std::string(name);
    return std::string(name.substr(0, name.size() - rest.size())) + "...";
}

void Show(Label& label, std::string_view name) {
    label.style.richText = false;
    label.style.minSize = SmallestSize;
    label.SetText(name);
}

}  // namespace PlayerNames
