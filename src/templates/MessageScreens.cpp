/*
 * Builds the node trees of a notice and a loading popup, stores the parts that change at run time
 * in the popup component's fields, and returns the popup's node.
 */
#include "core/popup/PopupLoading.h"
#include "core/popup/PopupNotice.h"
#include "engine/ui/RowLayout.h"
#include "templates/Templates.h"
#include "templates/UiKit.h"

Node& BuildPopupNotice(Node& parent) {
    auto [popup, panel] = ui::Dialog<PopupNotice>(parent, "Notice", {880, 520});
    popup.txtTitle = panel.title;
    popup.txtContent = ui::Paragraph(panel.body, "", 100);
    popup.txtContent->node().name = "txtContent";

    // The buttons, which few messages have, hang over the panel's lower edge.
    Node& row = panel.body.AddChild("btns", Anchoring::At(anchor::Bottom, {0, 10}, {760, 130}));
    // Spaces the buttons, which are all created at {0, 0}: two of 340 plus a gap of 30 take 710 of
    // the row's 760.
    row.Add<engine::RowLayout>().spacing = 30;
    for (const ui::Tone tone : {ui::Gold, ui::Blue}) {
        popup.btns.push_back(ui::Button(row, "btn", "OK", tone, ui::Center({0, 0}, {340, 130})));
    }
    return popup.node();
}

Node& BuildPopupLoading(Node& parent) {
    auto [popup, contents] = ui::Sheet<PopupLoading>(parent);
    ui::Spinner(contents, "Spinner", ui::Center({0, 60}, {180, 180}));
    ui::Text(contents, "Label", "Loading...", 64, ui::Center({0, -110}));
    return popup.node();
}
