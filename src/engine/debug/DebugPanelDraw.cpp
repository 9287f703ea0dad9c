/*
 * Draws the debug options as one ImGui window, with a collapsible header for each category and a
 * widget for each option that fits its kind. Widgets read through the option's callbacks and write
 * back through them in the same frame. Half-typed numbers outlive the frame in a static map keyed
 * by option name. Without TWINRANKS_DEBUG_TOOLS, drawing does nothing.
 */
#include "engine/debug/DebugPanel.h"

#ifdef TWINRANKS_DEBUG_TOOLS
#include <algorithm>
#include <map>

#include <imgui.h>
#endif

namespace engine {

#ifdef TWINRANKS_DEBUG_TOOLS
namespace {

/// What is being typed into a number, until it is confirmed.
struct Draft {
    int value = 0;
    bool editing = false;
};

std::map<std::string, Draft, std::less<>>& Drafts() {
    static std::map<std::string, Draft, std::less<>> drafts;
    return drafts;
}

void DrawOption(const DebugPanel::Option& option) {
    ImGui::PushID(option.name.c_str());
    switch (option.kind) {
        case DebugPanel::Kind::Action:
            if (ImGui::Button(option.name.c_str(), {-1, 0})) option.run();
            break;
        case DebugPanel::Kind::Flag: {
            bool value = option.get() != 0;
            if (ImGui::Checkbox(option.name.c_str(), &value)) option.set(value ? 1 : 0);
            break;
        }
        case DebugPanel::Kind::Number: {
            // The stored value shows unless it is being edited, and Enter confirms an edit.
            Draft& draft = Drafts()[option.name];
            if (!draft.editing) draft.value = option.get();
            ImGui::SetNextItemWidth(ImGui::GetContentRegionAvail().x * 0.5f);
            // Steps of 0 leave out the plus and minus buttons.
            if (ImGui::InputInt(option.name.c_str(), &draft.value, 0, 0, ImGuiInputTextFlags_EnterReturnsTrue)) {
                option.set(draft.value);
            }
            // This asks about the item drawn last, so it has to follow the input directly. If 5 is
            // stored and 12 is typed but left without Enter, the flag falls and the next frame
            // shows 5 again.
            draft.editing = ImGui::IsItemActive();
            break;
        }
        case DebugPanel::Kind::Choice: {
            const std::string current = DebugPanel::Describe(option);
            if (ImGui::BeginCombo(option.name.c_str(), current.c_str())) {
                for (const auto& [name, value] : option.choices) {
                    if (ImGui::Selectable(name.c_str(), name == current)) option.set(value);
                }
                ImGui::EndCombo();
            }
            break;
        }
    }
    ImGui::PopID();
}

}  // namespace
#endif

void DebugPanel::Draw() {
#ifdef TWINRANKS_DEBUG_TOOLS
    ImGui::SetNextWindowPos({10, 10}, ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize({320, 420}, ImGuiCond_FirstUseEver);
    if (ImGui::Begin("Debug options (F1)")) {
        // A copy: an option may add or replace options.
        const std::vector<Option> listed = options();
        std::vector<std::string> categories;
        for (const Option& option : listed) {
            // A linear search keeps the categories in the order in which they first appear.
            if (std::ranges::find(categories, option.category) == categories.end()) {
                categories.push_back(option.category);
            }
        }
        for (const std::string& category : categories) {
            if (!ImGui::CollapsingHeader(category.c_str(), ImGuiTreeNodeFlags_DefaultOpen)) continue;
            for (const Option& option : listed) {
                if (option.category == category) DrawOption(option);
            }
        }
    }
    // ImGui wants End even when Begin returned false, unlike EndCombo, which belongs to an opened
    // combo only.
    ImGui::End();
#endif
}

}  // namespace engine
