/*
 * Edits a line of text held as code points, with a caret index or a selection of the whole.
 * OnFrame passes keystrokes to the Apply overloads while the field has the focus, and ShowText
 * then copies the result to the label. OnLateFrame places the marker afterwards, from the boxes of
 * the label's layout. All fields share `focused_`, so Unfocus does nothing on a field that does
 * not hold it.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/scene/Time.h"
#include "engine/ui/ScreenPoints.h"
#include "engine/ui/Utf8.h"

namespace engine {
namespace {

constexpr float CaretWidth = 5;
constexpr float BlinkSeconds = 1;
constexpr Color MarkerColor = Color::Hex(0x4d9bff);
constexpr float SelectionAlpha = 0.4f;

}  // namespace

std::string InputField::text() const {
    std::string text;
    for (const char32_t character : characters_) utf8::Append(text, character);
    return text;
}

void InputField::SetText(std::string_view text) {
    // With everything selected, Apply erases the old text before it inserts, even when the new
    // text is empty.
    SelectAll();
    Apply(text);
    ShowText();
}

void InputField::Focus() {
    if (!IsInteractable()) return;
    // The former holder goes first, because its Unfocus turns text input off and would undo the
    // call below.
    if (focused_ && focused() != this) focused_->Unfocus();
    focused_ = this;
    idleSeconds_ = 0;
    Engine::Get().platform().SetTextInput(true);
}

void InputField::Unfocus() {
    if (focused() != this) return;
    focused_ = nullptr;
    allSelected_ = false;
    Engine::Get().platform().SetTextInput(false);
}

void InputField::SelectAll() {
    allSelected_ = !characters_.empty();
}

void InputField::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    pressedHere_ = true;
}

void InputField::OnPointerClick(const PointerEvent& event) {
    Focus();
    allSelected_ = false;
    const float x = ScreenToLocal(label->node(), event.position).value_or(Vec2(0)).x;
    // The caret goes to the nearer side of a character: one that spans 10 to 20 is passed once x
    // exceeds 15.
    caret_ = 0;
    while (caret_ < characters_.size() && x > (CaretX(caret_) + CaretX(caret_ + 1)) / 2) ++caret_;
}

void InputField::OnCreate() {
    // CaretX takes box i for character i on one line, which tags or wrapping would upset.
    label->style.richText = false;
    label->style.wrap = false;
    marker_ = label->node().AddChild("Caret").Add<Image>(MarkerColor.WithAlpha(0));
    marker_->raycastTarget = false;
    ShowText();
}

void InputField::OnFrame() {
    // The flag is cleared in every frame, focused or not, so that an old press cannot excuse a
    // later one elsewhere.
    const bool pressedElsewhere = !std::exchange(pressedHere_, false) && Input::pressed();
    if (focused() != this) return;
    if (pressedElsewhere || !IsInteractable()) Unfocus();
    for (const Input::Keystroke& keystroke : Input::keystrokes()) {
        // Enter or Escape may end the focus midway; the keystrokes after it are dropped.
        if (focused() != this) break;
        std::visit([this](const auto& stroke) { Apply(stroke); }, keystroke);
        idleSeconds_ = 0;
        ShowText();
    }
}

void InputField::OnLateFrame() {
    if (focused() != this) return marker_->SetAlpha(0);
    idleSeconds_ += Time::unscaledDeltaTime();
    // Lit for the first half of each period, and each keystroke restarts it, so the caret shows
    // while typing.
    const bool lit = std::fmod(idleSeconds_, BlinkSeconds) < BlinkSeconds / 2;
    marker_->SetAlpha(allSelected_ ? SelectionAlpha : lit ? 1 : 0);

    // Without a selection both edges are the caret's, and the marker is just CaretWidth wide.
    const float left = CaretX(allSelected_ ? 0 : caret_);
    const float right = CaretX(allSelected_ ? characters_.size() : caret_);
    const float height = label->layout().fontSize();
    const float line = label->style.align.y;
    marker_->node().SetSize({right - left + CaretWidth, height});
    marker_->node().SetLocalPosition(
        {(left + right) / 2, label->node().rect().At({0, line}).y + (0.5f - line) * height, 0});
}

void InputField::OnDeactivate() {
    Selectable::OnDeactivate();
    Unfocus();
}

void InputField::Apply(Input::Key key) {
    using enum Input::Key;
    const std::size_t length = characters_.size();
    switch (key) {
        case Backspace:
            if (!EraseSelection() && caret_ > 0) characters_.erase(--caret_, 1);
            break;
        case Delete:
            // With the caret at the end, this erases nothing.
            if (!EraseSelection()) characters_.erase(caret_, 1);
            break;
        // With a selection, Left goes to its start and Right to its end.
        case Left: caret_ = allSelected_ || caret_ == 0 ? 0 : caret_ - 1; break;
        case Right: caret_ = allSelected_ || caret_ == length ? length : caret_ + 1; break;
        case Home: caret_ = 0; break;
        case End: caret_ = length; break;
        case Enter:
        case Escape: return Unfocus();
        // Returns early, as the line after the switch would drop the selection again.
        case Input::Key::SelectAll: return InputField::SelectAll();
    }
    allSelected_ = false;
}

void InputField::Apply(std::string_view typed) {
    EraseSelection();
    // The limit counts code points, not bytes, and skipped control characters use none of it.
    while (!typed.empty() && (characterLimit == 0 || characters_.size() < characterLimit)) {
        const char32_t character = utf8::Take(typed);
        if (!utf8::IsControl(character)) characters_.insert(caret_++, 1, character);
    }
}

bool InputField::EraseSelection() {
    if (!std::exchange(allSelected_, false)) return false;
    characters_.clear();
    caret_ = 0;
    return true;
}

void InputField::ShowText() {
    if (label) label->SetText(text());
    if (placeholder) placeholder->SetActive(characters_.empty());
}

float InputField::CaretX(std::size_t index) const {
    const std::span<const Rect> boxes = label->layout().boxes();
    if (boxes.empty()) return label->node().rect().At(label->style.align).x;
    // The place after the last character has no box of its own, so it is the right edge of the
    // last one.
    return index < boxes.size() ? boxes[index].min.x : boxes.back().max.x;
}

}  // namespace engine
