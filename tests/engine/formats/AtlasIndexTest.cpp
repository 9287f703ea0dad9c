#include <fstream>

#include <gtest/gtest.h>

#include "engine/formats/AtlasIndex.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

TEST(AtlasIndex, ReadsBackWhatItWrote) {
    const AtlasIndex::Entry panel{"ui/\"panel\"",    1,           {{4, 8}, {20, 40}}, {{-8, -1 / 3.f}, {8, 16}},
                                  {{-7, 0}, {6, 5}}, {1, 2, 3, 4}};
    const AtlasIndex written{{{"ui-0.png", 64, 32}, {"maps-0.png", 810, 1440, true}}, {{"ui/dot"}, panel}};
    const TempFolder folder;
    std::ofstream(folder.path() / "index.json") << written.ToJson();

    const AtlasIndex read = AtlasIndex::Load(folder.path() / "index.json");
    ASSERT_EQ(read.ToJson(), written.ToJson());
    EXPECT_EQ(read.sprites[1].frame, panel.frame);
    EXPECT_EQ(read.sprites[1].slice, panel.slice);
}

}  // namespace
}  // namespace engine
