/*
 * Drives a toggle, a slider and an input field through simulated pointer and keyboard input, then
 * compares their values with what they report or display. The typing fixture builds one field with
 * a label, a placeholder and a limit of five characters. Keystrokes reach the field only while it
 * has focus, so the tests click it before they type.
 */
#include "engine/scene/Lifecycle.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "support/InterfaceTest.h"

namespace engine {
namespace {

using Controls = InterfaceTest;
using enum Input::Key;

TEST_F(Controls, AToggleReportsOnlyChanges) {
    auto& toggle = Add<Toggle>(canvas, {0, 0});
    std::vector<bool> heard;
    toggle.onValueChanged.AddListener(&toggle, [&](bool isOn) { heard.push_back(isOn); });
    Click({0, 0});
    toggle.SetIsOn(true);
    toggle.SetIsOn(false);
    toggle.SetIsOnWithoutNotify(true);
    toggle.SetInteractable(false);
    // Had this click got through, a third value would be heard and the toggle would end up off.
    Click({0, 0});
    EXPECT_THAT(heard, testing::ElementsAre(true, false));
    EXPECT_TRUE(toggle.isOn());
}

TEST_F(Controls, ASliderFollowsThePointerOnlyWhileInteractable) {
    auto& slider = Add<Slider>(canvas, {0, 0}, {400, 100});
    slider.fill = slider.node().Get<Image>();
    // The slider spans -200 to 200, so -100 gives (-100 + 200) / 400 = 0.25. The drag below ends
    // beyond the right end and above the slider, yet it is still followed and clamped to 1.
    Click({-100, 0});
    EXPECT_NEAR(slider.fill->fillAmount, 0.25f, 1e-3f);
    Drag({0, 0}, {500, 300});
    Release();
    EXPECT_EQ(slider.value(), 1);
    slider.SetInteractable(false);
    Click({0, 0});
    EXPECT_EQ(slider.value(), 1);
    slider.SetValue(std::nanf(""));
    EXPECT_EQ(slider.value(), 0);
}

class Typing : public InterfaceTest {
protected:
    Typing() {
        Lifecycle::Build([this] {
            field = Add<InputField>(canvas, {0, 0}, {600, 100});
            field->label = field->node().AddChild("Text", Anchoring::Fill()).Add<Label>();
            field->placeholder = field->node().AddChild("Placeholder");
            field->characterLimit = 5;
        });
    }

    void Type(const std::vector<Input::Keystroke>& keystrokes) {
        // The whole list is sent before a frame runs, so the field must handle several keystrokes
        // at once and in order.
        for (const auto& keystroke : keystrokes) Input::Type(keystroke);
        Frames();
    }

    Ref<InputField> field;
};

TEST_F(Typing, EditsByCharacters) {
    // The first case drops the line break and stops at five characters, counting the emoji as one.
    // In the second, Left and Backspace remove ë, and the second Right has nowhere to go.
    // SelectAll lets a full field take new text, a following Left puts the caret at the start, and
    // Enter ends editing, so the c after it is lost.
    const std::pair<std::vector<Input::Keystroke>, const char*> cases[] = {
        {{"ë★\n😀xyz"}, "aë★😀x"},
        {{"ë★", Left, Backspace, Right, Right, "!"}, "a★!"},
        {{Delete, Home, Left, Backspace, "Ж", Delete, End, "b"}, "Жb"},
        {{"bcde", SelectAll, "<b>"}, "<b>"},
        {{"b", SelectAll, Left, "c"}, "cab"},
        {{SelectAll, Backspace}, ""},
        {{"b", Enter, "c"}, "ab"}};
    for (const auto& [keystrokes, text] : cases) {
        field->SetText("a");
        Click({250, 0});
        Type(keystrokes);
        EXPECT_EQ(field->text(), text);
        // Typed tags such as <b> must appear as plain text.
        EXPECT_EQ(field->label->shownText(), text);
        EXPECT_EQ(field->placeholder->activeSelf(), field->text().empty());
    }
}

TEST_F(Typing, TheKeyboardComesWithAClickAndGoesWithAPressElsewhereOrTheField) {
    field->SetText("HH");
    Type({"lost"});
    Click({0, 0});
    EXPECT_TRUE(platform.textInput);
    Type({"-"});
    EXPECT_EQ(field->text(), "H-H");
    Press({0, 0});
    EXPECT_EQ(InputField::focused(), field.Get());
    Release();

    Click({0, 500});
    EXPECT_EQ(InputField::focused(), nullptr);
    // Focus is taken again so that the field is destroyed while the keyboard is up.
    Click({0, 0});
    Destroy(field);
    EXPECT_FALSE(platform.textInput);
}

}  // namespace
}  // namespace engine
