/*
 * Draws images into a 400 square box and samples pixels of the result to check partial fills, a
 * kept aspect ratio and tiling. Fill cases are compared as strings of eight samples, so a wrong
 * direction shows up as well as a wrong amount.
 */
#include "engine/Resources.h"
#include "engine/ui/RawImage.h"
#include "support/InterfaceTest.h"

namespace engine {
namespace {

class Images : public InterfaceTest {
protected:
    /// Which of eight points, clockwise from just after the top, are lit.
    std::string Lit() {
        const Pixels shot = Shot("image");
        std::string lit;
        // The half step of 22.5 degrees keeps the samples off the edges of the fills under test. A
        // radial fill of 0.125 ends at 45 degrees, between the samples at 22.5 and 67.5, and so
        // lights exactly one.
        for (int i = 0; i < 8; ++i) lit += Seen(shot, Rotated({0, 150}, -22.5f - 45 * i)).r > 0.5f ? '#' : '.';
        return lit;
    }

    Node& box = Box(canvas, {0, 0}, {400, 400});
};

TEST_F(Images, FillsShowTheirShare) {
    using enum Image::Fill;
    const struct {
        Image::Fill fill;
        float amount;
        const char* lit;
    } cases[] = {{FromLeft, 0.25f, ".....##."}, {FromRight, 0.5f, "####...."}, {FromBottom, 0.25f, "...##..."},
                 {FromTop, 0.5f, "##....##"},   {Radial, 0, "........"},       {Radial, 0.125f, "#......."},
                 {Radial, 0.375f, "###....."},  {Radial, 0.5f, "####...."},    {Radial, 0.875f, "#######."},
                 {Radial, 7, "########"}};
    auto& image = box.Add<Image>();
    EXPECT_EQ(Lit(), "........");
    image.plain = true;
    // The list is evaluated before the body assigns image.sprite, so the first pass uses the
    // sprite that the image started with.
    for (const Sprite* sprite : {image.sprite, &Resources::GetSprite("test/shapes/cell")}) {
        for (const auto& [fill, amount, lit] : cases) {
            image.sprite = sprite;
            image.fill = fill;
            image.fillAmount = amount;
            EXPECT_EQ(Lit(), lit) << amount;
        }
    }
}

TEST_F(Images, APreservedAspectLeavesTheSidesEmpty) {
    box.SetSize({400, 200});
    box.Add<Image>(&Resources::GetSprite("test/shapes/square")).preserveAspect = true;
    const Pixels shot = Shot("aspect");
    // A square in a 400 by 200 box is 200 wide and spans -100 to 100, so 90 is inside it and 110
    // is in the empty side.
    EXPECT_EQ(Seen(shot, {90, 90}), Color::White);
    EXPECT_EQ(Seen(shot, {110, 0}), Color::Black);
}

TEST_F(Images, TilesMoveWithTheWindowAndStayInside) {
    auto& pattern = box.Add<RawImage>(&Resources::GetSprite("test/shapes/disc"));
    const Vec2 betweenDiscs = Vec2(-200 + 96);
    EXPECT_EQ(Seen(Shot("tiles"), betweenDiscs), Color::Black);
    // The half moves a disc's centre to where the corners of tiles met; the three whole tiles make
    // no difference.
    pattern.uvOffset = Vec2(-3.5f);
    const Pixels shot = Shot("tiles-moved");
    EXPECT_EQ(Seen(shot, betweenDiscs), Color::White);
    EXPECT_EQ(Seen(shot, Vec2(-210)), Color::Black);
}

}  // namespace
}  // namespace engine
