/*
 * Checks the halving of pictures in three ways: against means worked out by hand, between a
 * Coverage and the white picture made from it, and against the half-size pages that the art build
 * has written. The comparisons are exact to the byte, so the different paths must round alike.
 */
#include <gtest/gtest.h>

#include "engine/formats/AtlasIndex.h"
#include "engine/render/Pixels.h"
#include "engine/storage/TempFolder.h"

namespace engine {
namespace {

TEST(Pixels, AHalvedPictureTakesTheMeanOfFourAndCountsAnOddEdgeTwice) {
    Pixels picture(3, 3);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            // The values run from 0 to 160 in steps of 20, left to right and then down, so texel
            // number n holds 20 * n.
            const auto value = static_cast<std::uint8_t>(20 * (x + 3 * y));
            const std::span<std::uint8_t> texel = picture.Row(y).subspan(static_cast<std::size_t>(x) * 4, 4);
            texel[0] = value;
            texel[1] = static_cast<std::uint8_t>(255 - value);
            texel[2] = 0;
            texel[3] = 255;
        }
    }
    const TempFolder folder;
    picture.SavePng(folder.path() / "odd.png");

    // Three texels halve to two, rounded up. The first is (0 + 20 + 60 + 80) / 4 = 40, and the
    // right edge gives (40 + 40 + 100 + 100) / 4 = 70.
    const Pixels half = Pixels::LoadHalved(folder.path() / "odd.png");
    ASSERT_EQ(half.width, 2);
    ASSERT_EQ(half.height, 2);
    // Texels 0 1 3 4, then 2 2 5 5 on the right, 6 7 6 7 below, and the corner four times.
    const std::array<std::uint8_t, 4> expected{40, 70, 130, 160};
    for (int i = 0; i < 4; ++i) {
        const std::span<const std::uint8_t> texel = half.Row(i / 2).subspan(static_cast<std::size_t>(i % 2) * 4, 4);
        EXPECT_EQ(texel[0], expected[i]) << i;
        EXPECT_EQ(texel[1], 255 - expected[i]) << i;
        EXPECT_EQ(texel[3], 255) << i;
    }
}

TEST(Pixels, ACoverageShowsAndHalvesAsItsWhitePictureDoes) {
    // Odd sides, a single column and a single row bring up the doubled edge in each direction,
    // also at the later levels: 7x5 becomes 4x3 and then 2x2.
    for (const glm::ivec2 size : {glm::ivec2(7, 5), glm::ivec2(1, 4), glm::ivec2(16, 1)}) {
        Coverage coverage(size.x, size.y);
        // The product wraps at 256, so neighbours differ widely and their means often need
        // rounding.
        for (std::size_t i = 0; i < coverage.bytes.size(); ++i) coverage.bytes[i] = static_cast<std::uint8_t>(i * 37);
        for (int level = 0; level < 3; ++level) {
            const Pixels white = coverage.ToPixels();
            ASSERT_EQ(std::tie(white.width, white.height), std::tie(coverage.width, coverage.height));
            for (std::size_t i = 0; i < coverage.bytes.size(); ++i) {
                EXPECT_EQ(white.bytes[i * 4], coverage.bytes[i]);
                EXPECT_EQ(white.bytes[i * 4 + 3], coverage.bytes[i]);
            }
            // Halving before or after the conversion must give the same bytes.
            EXPECT_TRUE(white.Halved().bytes == coverage.Halved().ToPixels().bytes) << size.x << "x" << size.y;
            coverage = coverage.Halved();
        }
    }
}

TEST(Pixels, TheHalfPagesOfTheArtBuildAreThePagesHalved) {
    const std::filesystem::path art = std::filesystem::path(BUILD_DIR) / "test-assets/art";
    const AtlasIndex index = AtlasIndex::Load(art / "index.json");
    // With no pages the loop would pass without having compared anything.
    ASSERT_FALSE(index.pages.empty());
    for (const AtlasIndex::Page& page : index.pages) {
        const Pixels half = Pixels::Load(art / page.HalfFile());
        const Pixels halved = Pixels::LoadHalved(art / page.file);
        EXPECT_EQ(std::tie(half.width, half.height), std::tie(halved.width, halved.height)) << page.file;
        EXPECT_TRUE(half.bytes == halved.bytes) << page.file;
    }
}

}  // namespace
}  // namespace engine
