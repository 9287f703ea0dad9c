#pragma once

#include "engine/platform/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"

namespace engine {

/// One line of text that the player edits. A click gives it the keyboard; Enter, Escape, a press elsewhere or being
/// hidden takes that away.
class InputField : public Selectable, public ClickHandler {
public:
    /// The one that has the keyboard, if any.
    static InputField* focused() { return focused_.Get(); }

    std::string text() const;
    /// Drops control characters and what exceeds the limit, as typing does.
    void SetText(std::string_view text);

    void Focus();
    void Unfocus();
    /// The next thing typed replaces the whole text.
    void SelectAll();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    /// Shows the text, never as tags. Give it a `minSize` if the longest text would not fit.
    LastingRef<Label> label;
    /// Shown while the text is empty. Optional.
    LastingRef<Node> placeholder;
    std::size_t characterLimit = 0;  ///< 0 for none.

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDeactivate() override;

private:
    void Apply(Input::Key key);
    void Apply(std::string_view typed);
    /// True when there was a selection.
    bool EraseSelection();
    void ShowText();
    /// In the label, of the place before that character.
    float CaretX(std::size_t index) const;

    static inline Ref<InputField> focused_;

    std::u32string characters_;
    std::size_t caret_ = 0;
    bool allSelected_ = false;
    bool pressedHere_ = false;  ///< In this frame.
    float idleSeconds_ = 0;
    LastingRef<Image> marker_;  ///< The caret, or the selection.
};

}  // namespace engine
