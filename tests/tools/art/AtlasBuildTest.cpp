/*
 * Runs the whole atlas build on a small art folder in a temporary directory and checks the index
 * and the pages that it leaves on disk. A test writes its SVG sheets, calls `Build`, and then
 * looks at sprites through `Entry` and `TexelsOf`, which both rely on the index that the last
 * `Build` loaded.
 */
#include <gmock/gmock.h>

#include "AtlasBuild.h"
#include "AtlasPlan.h"
#include "Files.h"
#include "engine/base/AssetError.h"
#include "support/TempFolder.h"

namespace art {
namespace {

namespace fs = std::filesystem;
using engine::AtlasIndex;
using engine::Rect;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

class AtlasBuildTest : public testing::Test {
protected:
    // The two atlases differ on purpose: `ui` is drawn at two texels a unit and packed, while
    // `maps` is drawn at one and gives each distinct sprite a page of its own.
    AtlasBuildTest() {
        WriteIfChanged(source_ / "art/atlases.json", R"({
            "atlases": {"ui": {"scale": 2}, "maps": {"scale": 1, "standalone": true}},
            "portraits": {"rigs": "fighters", "skins": ["default"], "size": 100}})");
    }

    void WriteSheet(const std::string& name, const std::string& body) {
        WriteIfChanged(source_ / "art" / (name + ".svg"),
                       R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 30 10">)" + body + "</svg>");
    }

    // The index is read back from disk, so the tests see what was written. If the build throws,
    // `index_` keeps its earlier content.
    std::vector<std::string> Build() {
        Sources sources(source_);
        Problems problems;
        std::vector<std::string> report = BuildAtlases(PlanAtlases(sources, problems), out_, problems);
        index_ = AtlasIndex::Load(out_ / "index.json");
        return report;
    }

    // An unknown name makes `find` return the end, whose offset is the size of the list, so `at`
    // throws instead of reading past it.
    AtlasIndex::Entry Entry(const std::string& name) const {
        return index_.sprites.at(std::ranges::find(index_.sprites, name, &AtlasIndex::Entry::name) -
                                 index_.sprites.begin());
    }

    /// A sprite's texels and `border` more all round. Loading multiplies the alpha in a second time.
    Bitmap TexelsOf(const std::string& name, float border = 0) const {
        const AtlasIndex::Entry entry = Entry(name);
        return Bitmap::LoadPng(out_ / index_.pages[entry.page].file)
            .Cut({entry.texels.min - border, entry.texels.max + border});
    }

    TempFolder folder_;
    fs::path source_ = folder_.path() / "source";
    fs::path out_ = folder_.path() / "out";
    AtlasIndex index_;
};

TEST_F(AtlasBuildTest, CutsTrimsSharesAndPadsSprites) {
    WriteSheet("ui/kit", R"svg(
        <defs><rect id="box" width="11" height="5"/></defs>
        <g fill="#ff0000" display="none">
          <use data-sprite="bar" href="#box" data-frame="0 0 11 5" transform="translate(70 0)"/>
          <use data-sprite="twin" href="#box" data-frame="0 0 11 5" data-pivot="0 5"/>
          <use data-sprite="loose" href="#box" data-frame="-10 -10 40 40" data-pivot="0 0"/>
          <use data-sprite="sliced" href="#box" data-frame="-10 -10 40 40" data-slice="1 2 3 4"/>
        </g>
        <g data-sprite="ghost" data-pivot="0 0" opacity="0.5">
          <rect x="-90" y="-60" width="20" height="20" fill="#ffffff" stroke="#ffffff" stroke-width="6"/>
        </g>)svg");
    Build();

    // The bar is 11 by 5 units, which is 22 by 10 texels at scale 2, and a border of 4 on both
    // sides adds 8. All of it must be red, so the padding has to repeat the edge texels rather
    // than stay transparent.
    Bitmap red(22 + 8, 10 + 8);
    red.Paint([](cairo_t* cairo) {
        cairo_set_source_rgb(cairo, 1, 0, 0);
        cairo_paint(cairo);
    });
    EXPECT_EQ(TexelsOf("ui/kit/bar", 4), red);
    // A different pivot or placement does not change the pixels, so both sprites share one place
    // on the page.
    EXPECT_EQ(Entry("ui/kit/twin").texels, Entry("ui/kit/bar").texels);
    EXPECT_EQ(Entry("ui/kit/twin").frame, (Rect{{0, 0}, {11, 5}}));
    EXPECT_EQ(Entry("ui/kit/loose").frame, (Rect{{-10, -30}, {30, 10}}));
    // The box is trimmed to its ink plus 2 texels, or 1 unit: x runs from -1 to 12, and y from -1
    // to 6, which is -6 to 1 once flipped.
    EXPECT_EQ(Entry("ui/kit/loose").content, (Rect{{-1, -6}, {12, 1}}));
    // A sliced sprite is not trimmed, so its content stays equal to its frame.
    EXPECT_EQ(Entry("ui/kit/sliced").content, Entry("ui/kit/sliced").frame);
    // Translucent, stroked and outside the viewBox, yet whole.
    EXPECT_EQ(Entry("ui/kit/ghost").frame, (Rect{{-95, 35}, {-65, 65}}));
    // White at half opacity is stored as 0x80 in each channel, and the second multiplication by
    // the alpha brings the colours to 0x40.
    EXPECT_EQ(TexelsOf("ui/kit/ghost").At(20, 20), 0x80404040);
    for (const AtlasIndex::Entry& entry : index_.sprites) {
        EXPECT_EQ(glm::mod(entry.texels.min, 4.f), engine::Vec2(0)) << entry.name;
    }
}

TEST_F(AtlasBuildTest, PortraitsFitTheTurnedFigureWithoutItsShadow) {
    WriteSheet("ui/toy", R"(<rect data-sprite="stick" width="80" height="20" opacity="0.5"/>
                            <rect data-sprite="shadow" width="300" height="10"/>)");
    WriteIfChanged(source_ / "rigs/fighters/toy.json", R"({"art": "ui/toy", "bones": {"root": {"at": [0, 0]}},
        "parts": {"body": {"sprite": "ui/toy/stick", "at": [50, -200], "angle": 90}},
        "slots": [{"name": "shadow", "bone": "root", "portrait": false}, {"name": "body", "bone": "root"}]})");
    Build();
    // Turned by 90 degrees, the stick is taller than wide, so it fills the height of 100 and only
    // 28 of the width. The content is centred on zero although the rig puts the part at [50,
    // -200].
    EXPECT_EQ(Entry("portraits/toy/default").content, (Rect{{-14, -50}, {14, 50}}));
}

TEST_F(AtlasBuildTest, RedrawsOnlyWhatChangedAndRemovesStalePages) {
    WriteSheet("ui/dot", R"(<circle r="4"/>)");
    WriteSheet("maps/a", R"(<circle r="5"/>)");
    WriteSheet("maps/b", R"(<circle r="6"/>)");
    Build();
    // A standalone sprite is neither trimmed nor padded: the whole viewBox at scale 1 starts at
    // the page's corner.
    EXPECT_EQ(Entry("maps/b").texels, (Rect{{0, 0}, {30, 10}}));
    // The file is dated an hour back, so that a rewrite shows even where file times are coarse.
    const auto written = fs::last_write_time(out_ / "maps-0.png") - std::chrono::hours(1);
    fs::last_write_time(out_ / "maps-0.png", written);

    fs::remove(source_ / "art/maps/b.svg");
    EXPECT_THAT(Build(), ElementsAre(HasSubstr("unchanged"), Not(HasSubstr("unchanged"))));
    EXPECT_THAT(ListNames(out_, ".png"), ElementsAre("maps-0", "maps-0.half", "ui-0", "ui-0.half"));
    // `maps` was built again without its second sprite, yet the page that came out the same was
    // not written again.
    EXPECT_EQ(fs::last_write_time(out_ / "maps-0.png"), written);

    WriteSheet("ui/dot", R"(<circle r="8"/>)");
    // A missing output is reason enough to redraw `maps`, whose sources are as before; `ui` is
    // redrawn for its larger circle.
    fs::remove(out_ / "maps-0.half.png");
    EXPECT_THAT(Build(), testing::Each(Not(HasSubstr("unchanged"))));
}

TEST_F(AtlasBuildTest, ErrorsNameTheFileAndTheSprite) {
    // In the last case 1100 by 4 units become 2200 by 8 texels, and the trim margin of 2 on each
    // side makes that 2204 by 12, over the limit of 2040.
    const std::pair<const char*, const char*> cases[] = {
        {"<g>", "line 1"},
        {R"(<g data-sprite="a"/>)", R"("a": draws nothing)"},
        {R"(<g data-sprite="a"/><g data-sprite="a"/>)", R"("a": is there twice)"},
        {R"(<g data-sprite="a" data-frame="0 0 4"/>)", R"("a": data-frame: expected 4 numbers)"},
        {R"(<g data-sprite="a" data-frame="0 0 4 4" data-slice="3 0 3 0"/>)", R"("a": data-slice)"},
        {R"svg(<g data-sprite="a" transform="scale(2)"/>)svg", R"("a": its transform)"},
        {R"svg(<g data-sprite="a" fill="url(#lost)"/>)svg", R"("a": nothing has the id "lost")"},
        {R"(<rect data-sprite="a" width="1100" height="4"/>)", R"("a": is 2204 x 12 texels)"},
    };
    for (const auto& [body, message] : cases) {
        WriteSheet("ui/bad", body);
        EXPECT_THAT([this] { Build(); },
                    ThrowsMessage<engine::AssetError>(AllOf(HasSubstr("ui/bad.svg: "), HasSubstr(message))));
    }
}

}  // namespace
}  // namespace art
