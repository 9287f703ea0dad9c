/*
 * Checks what a label shows, how large its layout becomes, which link lies under a point and which
 * colours reach the screen. Most tests set a text on one label and read the result back at once,
 * so changes to text or style must take effect without a frame in between.
 */
#include "engine/ui/Label.h"
#include "engine/ui/Utf8.h"
#include "support/InterfaceTest.h"

namespace engine {
namespace {

using Labels = InterfaceTest;

TEST_F(Labels, ShowTheTextWithoutItsTagsAndSurviveBadBytes) {
    // The first case closes one colour more than it opened, and the extra tag is still hidden.
    // Unknown or unfinished tags stay visible. A stray byte, a cut sequence, an overlong form and
    // a surrogate each become a single replacement character.
    const std::pair<const char*, const char*> cases[] = {
        {"<color=red>a<color=#00ff00>b</color></color></color>c", "abc"},
        {"<link=\"https://example.org\">terms</link>", "terms"},
        {"1 < 2 <b> <color=nonsense> <color=", "1 < 2 <b> <color=nonsense> <color="},
        {"Zoë Ж ★ 😀", "Zoë Ж ★ 😀"},
        {"a\xff-\xe2\x82-\xc0\x80-\xed\xa0\x80-\xf0", "a�-�-�-�-�"},
        {"", ""}};
    auto& label = Box(canvas, {0, 0}, {0, 0}).Add<Label>();
    for (const auto& [text, shown] : cases) {
        label.SetText(text);
        EXPECT_EQ(label.shownText(), shown);
        // Nothing is compared here; drawing merely has to survive the text.
        Shot("label");
    }
    label.SetText("<color=red>a");
    label.style.richText = false;
    EXPECT_EQ(label.shownText(), label.text());
}

TEST_F(Labels, KernWrapAndShrink) {
    auto& label = Box(canvas, {0, 0}, {300, 100}).Add<Label>("", TextStyle{.size = 100});
    const auto sizeOf = [&](const char* text) {
        label.SetText(text);
        return label.layout().size();
    };
    EXPECT_LT(sizeOf("AV").x, sizeOf("A").x + sizeOf("V").x - 2);
    // The width is that of the widest line, and a lone line break is already two lines high.
    EXPECT_EQ(sizeOf("HH\nH"), Vec2(sizeOf("HH").x, sizeOf("\n").y));

    label.style.wrap = true;
    EXPECT_EQ(sizeOf("three  three"), sizeOf("three\nthree"));
    EXPECT_LE(sizeOf("Unbreakable").x, 300);

    label.style.minSize = 20;
    // With a minimum size set, the word shrinks until it just fits the width of 300 instead of
    // being broken.
    EXPECT_NEAR(sizeOf("Unbreakable").x, 298, 2);
    EXPECT_LE(sizeOf("Many short words need several lines here").y, 100.1f);
    EXPECT_GT(label.layout().fontSize(), 30);
    // This cannot fit even at size 20, so the size stops there; the short text after it returns to
    // 100.
    sizeOf(std::string(500, 'W').c_str());
    EXPECT_EQ(label.layout().fontSize(), 20);
    sizeOf("OK");
    EXPECT_EQ(label.layout().fontSize(), 100);
}

TEST_F(Labels, FindTheLinkUnderAPoint) {
    // The second link has no quotes and is never closed, so it runs to the end of the text.
    const auto& label = Box(canvas, {100, 200}, {0, 0}).Add<Label>("<link=\"a\">first</link>\nplain\n<link=b>last");
    EXPECT_EQ(label.LinkAt(OnScreen({100, 258})), "a");
    EXPECT_EQ(label.LinkAt(OnScreen({100, 200})), std::nullopt);
    EXPECT_EQ(label.LinkAt(OnScreen({100, 142})), "b");
    EXPECT_EQ(label.LinkAt(OnScreen({300, 142})), std::nullopt);
}

TEST_F(Labels, DrawCentredCapitalsInTheirColourInsideAnOutlineOnAnyPage) {
    auto& label = Box(canvas, {0, 0}, {0, 0}).Add<Label>("", TextStyle{.size = 200});
    std::string many;
    // Draws the 96 characters from U+0400 to U+045F first. The second capital below lies outside
    // that range, so its glyph is new.
    for (char32_t character = U'Ѐ'; character < U'Ѡ'; ++character) utf8::Append(many, character);
    label.SetText(many);
    Shot("many-glyphs");

    label.outline = Color{0, 0, 1};
    for (const char* text : {"<color=#ff0000>I", "<color=#ff0000>Ӏ"}) {
        label.SetText(text);
        const Pixels shot = Shot("capital");
        // Sampling at equal distances above and below 0 proves the centring: fill at 64, outline
        // at 81, nothing at 98.
        for (const float side : {-1.f, 1.f}) {
            EXPECT_EQ(Seen(shot, {0, side * 64}), (Color{1, 0, 0})) << text;
            EXPECT_EQ(Seen(shot, {0, side * 81}), (Color{0, 0, 1})) << text;
            EXPECT_EQ(Seen(shot, {0, side * 98}), Color::Black) << text;
        }
    }
}

}  // namespace
}  // namespace engine
