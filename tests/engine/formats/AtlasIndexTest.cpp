/*
 * Checks that an AtlasIndex survives being written as JSON and loaded again, and that a malformed
 * index is refused with the path of the wrong field.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "engine/base/AssetError.h"
#include "engine/formats/AtlasIndex.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

TEST(AtlasIndex, ReadsBackWhatItWrote) {
    // The quotes in the name need escaping, and a third has no exact decimal form, so its digits
    // must be enough to restore the same float.
    const AtlasIndex::Entry panel{"ui/\"panel\"",    1,           {{4, 8}, {20, 40}}, {{-8, -1 / 3.f}, {8, 16}},
                                  {{-7, 0}, {6, 5}}, {1, 2, 3, 4}};
    const AtlasIndex written{{{"ui-0.png", 64, 32}, {"maps-0.png", 810, 1440, true}}, {{"ui/dot"}, panel}};
    const TempFolder folder;
    std::ofstream(folder.path() / "index.json") << written.ToJson();

    const AtlasIndex read = AtlasIndex::Load(folder.path() / "index.json");
    ASSERT_EQ(read.ToJson(), written.ToJson());
    // Equal JSON alone would miss a loss in writing: a third cut to 0.333 reads back and is
    // written as 0.333 again.
    EXPECT_EQ(read.sprites[1].frame, panel.frame);
    EXPECT_EQ(read.sprites[1].slice, panel.slice);
}

TEST(AtlasIndex, NamesTheFieldThatIsWrong) {
    // The first row names page 1 where page 0 is the last.
    const std::pair<const char*, const char*> cases[] = {
        {R"([["a.png",4,4,false]],"sprites":[["a",1,[0,0,1,1],[0,0,1,1],[0,0,1,1]]])", "sprites[0][1]: is not a page"},
        {R"([["a.png",4.5,4,false]],"sprites":[])", "pages[0][1]: expected a whole number"},
        {R"([["a.png",4,4,false]],"sprites":[["a",0,[0,0,1],[0,0,1,1],[0,0,1,1]]])", "sprites[0][2]"},
    };
    const TempFolder folder;
    for (const auto& [rows, message] : cases) {
        std::ofstream(folder.path() / "index.json") << R"({"pages":)" << rows << "}";
        EXPECT_THAT([&] { AtlasIndex::Load(folder.path() / "index.json"); },
                    testing::ThrowsMessage<AssetError>(testing::HasSubstr(message)))
            << rows;
    }
}

}  // namespace
}  // namespace engine
