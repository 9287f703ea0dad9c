#pragma once

#include "core/Prelude.h"
#include "engine/ui/PointerHandlers.h"

/// Makes the links of the label on its node open in the system's browser. A link's id is its address; only web
/// addresses are opened.
class LinkOpener : public Component, public engine::ClickHandler {
public:
    /// Whether the browser may be sent there: an http or https address.
    static bool IsWebAddress(std::string_view address);

    void OnPointerClick(const engine::PointerEvent& event) override;
};
