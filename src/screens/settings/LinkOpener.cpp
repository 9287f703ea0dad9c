/*
 * Finds the link under a click on the node's label and hands it to the platform if it is a web
 * address.
 */
#include "screens/settings/LinkOpener.h"

#include <algorithm>
#include <cctype>

#include "engine/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Label.h"

bool LinkOpener::IsWebAddress(std::string_view address) {
    std::string lowered(address.substr(0, 8));
    std::ranges::transform(lowered, lowered.begin(), [](unsigned char c) { return std::tolower(c); });
    const auto after = [&](std::string_view scheme) {
        return lowered.starts_with(scheme) && address.size() > scheme.size();
    };
    return after("http://") || after("https://");
}

void LinkOpener::OnPointerClick(const engine::PointerEvent& event) {
    const Label* label = node().Get<Label>();
    if (!label) return;
    const std::optional<std::string> link = label->LinkAt(event.position);
    if (!link) return;
    if (!IsWebAddress(*link)) return Log::Info("Not opening {}: only web addresses are", *link);
    Engine::Get().platform().OpenUrl(*link);
}
