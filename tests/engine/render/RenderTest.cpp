/*
 * Draws small scenes, takes a shot of the window and checks the colour at chosen world points,
 * along with the number of draw calls. The fixture supplies a camera on a blue background, Square
 * places a coloured unit square and SeenAt turns a world point into a pixel of the shot. Other
 * tests check when textures are read and released, that picking agrees with drawing, and how many
 * particles live at a given time.
 */
#include <array>

#include "engine/Resources.h"
#include "engine/render/Canvas.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

constexpr Color Red{1, 0, 0};
constexpr Color Green{0, 1, 0};
constexpr Color Blue{0, 0, 1};

class Render : public EngineTest {
protected:
    // The camera member has its initialiser below, so it exists by the time this body runs. It
    // stands ten units in front of the plane z = 0, where the squares lie.
    Render() {
        camera.node().SetPosition({0, 0, -10});
        camera.background = Blue;
    }

    /// One world unit, or 96 design pixels, across.
    static SpriteRenderer& Square(Node& parent, Vec2 at, Color color, Sorting sorting = {}) {
        Node& node = parent.AddChild("Square", {.position = at});
        auto& square = node.Add<SpriteRenderer>(&Resources::GetSprite("test/shapes/square"), sorting);
        square.color = color;
        return square;
    }

    // The view gives a point within the viewport with y upward, so the viewport's corner is added
    // to get past any bars, and y is flipped because the rows of the shot count from the top.
    // Rounding to tenths hides small differences of blending, so expected colours must be given in
    // tenths.
    Vec3 SeenAt(const Pixels& shot, Vec2 worldPoint) const {
        const Vec2 point = Vec2(camera.view().WorldToScreen({worldPoint, 0})) + Screen::viewport().min;
        const Color color = shot.At(static_cast<int>(point.x), shot.height - 1 - static_cast<int>(point.y));
        return glm::round(Vec3(color.r, color.g, color.b) * 10.f) / 10.f;
    }

    Camera& camera = NewNode().Add<Camera>(Camera::Role::Main);
};

// Red is the colour that should win at each of the four points, for a different reason at each.
TEST_F(Render, OrderIsLayerThenOrderThenHeightWithCanvasesOnTop) {
    Node& world = Scenes::root();
    // The layer decides before the order: Character at -5 covers Default at 5.
    Square(world, {-3, 0}, Red, {SortingLayer::Character, -5});
    Square(world, {-3, 0}, Green, {SortingLayer::Default, 5});
    // With equal sorting the lower square covers the higher one; they overlap at y = 0, where the
    // shot is read.
    Square(world, {3, -0.2f}, Red);
    Square(world, {3, 0.2f}, Green);

    Node& group = world.AddChild("Group", {.position = {0, 3}});
    // The group's order lifts it over the square outside. Inside it the members' own layers do not
    // count: the red one is on top for being added later, though its layer is Background.
    group.Add<SortingGroup>().sorting.order = 1;
    Square(group, {0, 0}, Green, {SortingLayer::UI, 9});
    Square(group, {0, 0}, Red, {SortingLayer::Background});
    Square(world, {0, 3}, Green);

    // A screen canvas covers the world whatever its layer, here Background against UI at 1000.
    Square(NewNode().Add<Canvas>(Canvas::Mode::Screen, Sorting{SortingLayer::Background}).node(), {0, 0}, Red);
    Square(world, {0, 0}, Green, {SortingLayer::UI, 1000});

    const Pixels shot = Shot("order");
    for (const Vec2 point : {Vec2(-3, 0), Vec2(3, 0), Vec2(0, 3), Vec2(0, 0)}) {
        EXPECT_THAT(SeenAt(shot, point), IsNear(Vec3(1, 0, 0))) << testing::PrintToString(point);
    }
    // The squares share a picture and a material, so sorting alone must not split them into
    // several calls.
    EXPECT_EQ(window->graphics().drawCalls(), 1);
}

TEST_F(Render, AQuadJoinsAnEarlierDrawCallOnlyOverWhatItDoesNotOverlap) {
    // Red and yellow can share a draw call and green needs another; each is drawn over the one before.
    constexpr Color Yellow{1, 1, 0};
    const struct {
        const char* name;
        float red, green, yellow;  ///< Where each lies along x.
        int drawCalls;
        float overlap;  ///< Where the last two of those that overlap do.
        Vec3 seen;
    } cases[] = {
        {"yellow apart from both", -1.5f, 0, 1.5f, 2, 1.5f, {1, 1, 0}},
        {"yellow over green", -1.5f, 0, 0.5f, 3, 0.25f, {1, 1, 0}},
        {"yellow over red alone", -1.5f, 1.5f, -1, 2, -1.25f, {1, 1, 0}},
        {"green over red, yellow apart", -1.5f, -1, 1.5f, 2, -1.25f, {0, 1, 0}},
    };
    // Squares are one unit wide, so centres less than 1 apart overlap. Yellow at 0.5 lies over
    // green at 0 and cannot go back into red's call, which makes three. Yellow at -1 overlaps red
    // but not green at 1.5, so it joins red's call after red itself, which makes two.
    for (const auto& [name, red, green, yellow, drawCalls, overlap, seen] : cases) {
        Node& world = NewNode("World");
        Square(world, {red, 0}, Red, {SortingLayer::Default, 0});
        Square(world, {green, 0}, Green, {SortingLayer::Default, 1}).material = Material::Silhouette;
        Square(world, {yellow, 0}, Yellow, {SortingLayer::Default, 2});
        const Pixels shot = Shot("joined");
        EXPECT_EQ(window->graphics().drawCalls(), drawCalls) << name;
        EXPECT_THAT(SeenAt(shot, {overlap, 0}), IsNear(seen)) << name;
        // The left end of the red square is covered in none of the cases, so it must stay red.
        EXPECT_THAT(SeenAt(shot, {red - 0.4f, 0}), IsNear(Vec3(1, 0, 0))) << name;
        world.Destroy();
        // Lets a frame pass so that the squares of this case are gone before the next is drawn.
        Frames();
    }
}

TEST_F(Render, MoreQuadsThanOneDrawCallTakesAreAllDrawn) {
    // Each point of a line takes a dozen quads: together they are more than the indices reach.
    const auto line = [&](float x, Color color, Material material) -> LineRenderer& {
        auto& drawn = NewNode().Add<LineRenderer>();
        // The points run from -4 to about 3.97, so the samples at -3.9 and 3.9 fall near the first
        // and the last quads, where a cut-off would show.
        for (int i = 0; i < 250; ++i) drawn.points.push_back({x, -4 + i * 0.032f});
        drawn.color = color;
        drawn.material = material;
        return drawn;
    };
    line(-1, Red, Material::Normal);
    line(1, Green, Material::Silhouette);
    const Pixels shot = Shot("many");
    EXPECT_EQ(window->graphics().drawCalls(), 2);
    for (const float y : {-3.9f, 0.f, 3.9f}) {
        EXPECT_THAT(SeenAt(shot, {-1, y}), IsNear(Vec3(1, 0, 0))) << y;
        EXPECT_THAT(SeenAt(shot, {1, y}), IsNear(Vec3(0, 1, 0))) << y;
    }
}

TEST_F(Render, MaterialsCombineThePictureAndTheColour) {
    // The cell's centre is a light grey of about 0.9, as the Grey row shows. Additive puts 0.9 of
    // green on the full blue behind, Silhouette takes the shape alone and so gives the full green,
    // and Normal at half alpha leaves half of the blue.
    const struct {
        Material material;
        Color color;
        Vec3 seen;
    } cases[] = {{Material::Normal, Red.WithAlpha(0.5f), {0.4f, 0, 0.5f}},
                 {Material::Additive, Green, {0, 0.9f, 1}},
                 {Material::Grey, Color::White, Vec3(0.9f)},
                 {Material::Silhouette, Green, {0, 1, 0}}};
    SpriteRenderer& cell = Square(Scenes::root(), {0, 0}, Color::White);
    cell.sprite = &Resources::GetSprite("test/shapes/cell");
    for (const auto& [material, color, seen] : cases) {
        cell.material = material;
        cell.color = color;
        EXPECT_THAT(SeenAt(Shot("material"), {0, 0}), IsNear(seen));
    }
}

TEST_F(Render, AWideWindowGetsBarsAndTheCanvasStillFits) {
    Node& canvas = NewNode().Add<Canvas>().node();
    Screen::SetWindowSize({1000, 800});
    Frames();
    // The window is wider than the canvas's 3:4. At a height of 800 the picture is 600 wide, which
    // leaves (1000 - 600) / 2 = 200 for the bar on each side.
    EXPECT_THAT(canvas.rect().size(), IsNear(Vec2(1440, 1920)));
    EXPECT_THAT(Vec2(View::Overlay().WorldToScreen(canvas.ToWorld({canvas.rect().max, 0}))), IsNear(Vec2(600, 800)));

    const Pixels shot = Shot("bars");
    // These are the last column of the left bar and the first column of the picture.
    EXPECT_EQ(shot.At(199, 400), Color::Black);
    EXPECT_EQ(shot.At(200, 400), Blue);
}

// A picture read ahead shows as one read when it is drawn; one read at a size that the screen no longer wants is read
// again at the size that it wants.
TEST_F(Render, APictureReadAheadDrawsAsOneReadWhenDrawn) {
    Square(Scenes::root(), {0, 0}, Color::White).sprite = &Resources::GetSprite("test/shapes/cell");
    // The sprite gives its texture as const, while unloading needs it writable.
    auto& page = const_cast<Texture&>(*Resources::GetSprite("test/shapes/cell").texture);
    const std::array<std::string_view, 1> sprites{"test/shapes/cell"};
    const std::array<const Texture*, 1> pages{&page};
    for (const glm::ivec2 size : {glm::ivec2(1080, 1920), glm::ivec2(540, 960)}) {
        Screen::SetWindowSize(size);
        Frames();
        // Unloading makes the next shot read the picture at the current window size, and the shots
        // below are compared with that one.
        page.Unload();
        const Pixels read = Shot("read");

        page.Unload();
        Resources::ReadPicturesAhead(sprites, {});
        EXPECT_TRUE(Shot("read ahead").bytes == read.bytes) << size.x;

        page.Unload();
        // This asks for half size when the window is large and for full size when it is small, so
        // what is read ahead does not fit and drawing has to replace it.
        Texture::SetHalfSize(size.x > 540);  // The other size.
        Texture::ReadAhead(pages);
        EXPECT_TRUE(Shot("read ahead at the other size").bytes == read.bytes) << size.x;
    }
}

// As a new scene's first frame does with the large pictures of the scene before: those that it shows stay, the
// others go before anything is read, and only that once.
TEST_F(Render, PicturesReleasedAtTheNextPrepareLeaveUnlessThatFrameShowsThem) {
    Shot("window");
    Texture shown(Pixels(4, 4));
    Texture hidden(Pixels(4, 4));
    // Binding puts both on the device, so that a later absence means a release and not a texture
    // that was still waiting to be uploaded.
    shown.Bind();
    hidden.Bind();
    const std::array<Texture*, 2> both{&shown, &hidden};
    const std::array<const Texture*, 1> frame{&shown};

    Texture::ReleaseAtNextPrepare(both);
    Texture::Prepare(frame);
    EXPECT_TRUE(shown.onDevice());
    EXPECT_FALSE(hidden.onDevice());

    hidden.Bind();
    Texture::Prepare(frame);
    EXPECT_TRUE(hidden.onDevice());
}

TEST_F(Render, ATiltedPerspectiveCameraDrawsAndPicksTheSamePoints) {
    camera.orthographic = false;
    camera.fieldOfView = 90;
    // The tilt brings the far square into view: it is about 50 degrees above the camera's level,
    // beyond the 45 that half the field of view allows, and about 25 once the camera looks up by
    // 25.
    camera.node().SetRotation(FromEuler({-25, 0, 0}));
    const Vec2 far{2, 12};
    SpriteRenderer& square = Square(Scenes::root(), far, Red);
    square.node().SetSize({1, 1});
    square.raycastTarget = true;
    auto& line = NewNode().Add<LineRenderer>();
    line.points = {{-3, 0}, {-3, 10}};
    line.color = Green;

    const Pixels shot = Shot("perspective");
    EXPECT_THAT(SeenAt(shot, far), IsNear(Vec3(1, 0, 0)));
    EXPECT_THAT(SeenAt(shot, {-3, 5}), IsNear(Vec3(0, 1, 0)));

    const Vec2 point = camera.view().WorldToScreen({far, 0});
    // The way back from the screen ends on the plane z = 0, where the square lies.
    EXPECT_THAT(camera.view().ScreenToWorld(point), IsNear(Vec3(far, 0)));
    DrawList list;
    list.Build();
    // Picking must agree with the drawn picture: the point where the square is seen finds it, and
    // one 40 pixels to the side finds nothing.
    EXPECT_EQ(list.Raycast(point), &square);
    EXPECT_EQ(list.Raycast(point + Vec2(40, 0)), nullptr);
}

TEST_F(Render, ParticlesBurstStreamAndRunOut) {
    const ParticleEffect effect = ParticleEffect::Load(Json::Parse(
        R"({"emitters": [{"sprites": ["test/shapes/square"], "colors": ["#ff0000"], "burst": 3, "rate": 10,
                          "duration": 0.5, "direction": 90, "speed": 192}]})",
        "effects.json"));
    auto& particles = NewNode().Add<ParticleSystem>(effect);
    Seconds(0.9);
    // The burst of 3 and half a second at 10 a second make 8, none of which has run out yet.
    EXPECT_EQ(particles.particleCount(), 8u);
    // The speed of 192 design pixels is two world units a second, so after 0.9 s the burst is near
    // y = 1.8 and its squares cover y = 2.
    EXPECT_THAT(SeenAt(Shot("particles"), {0, 2}), IsNear(Vec3(1, 0, 0)));
    // Together with the 0.9 s already run, this ends 0.1 s after the effect's full length.
    Seconds(effect.length() - 0.8);
    EXPECT_EQ(particles.particleCount(), 0u);
    // The node belongs to the scene and would outlive the effect, which is a local of this test.
    particles.node().Destroy();
}

TEST_F(Render, RepeatingParticlesStayUntilStoppedAndDoNotPileUp) {
    const ParticleEffect effect = ParticleEffect::Load(
        Json::Parse(R"({"emitters": [{"sprites": ["test/shapes/square"], "burst": 2, "repeat": true, "life": 0.2}]})",
                    "effects.json"));
    auto& particles = NewNode().Add<ParticleSystem>(effect);
    Frames();
    // Playing again while the effect repeats must not add a second set: after five lives of 0.2 s
    // there are still the two of one burst.
    particles.Play();
    Seconds(1);
    EXPECT_EQ(particles.particleCount(), 2u);
    particles.Stop();
    // Stopping lets the living particles finish, which takes 0.2 s at most.
    Seconds(0.25);
    EXPECT_EQ(particles.particleCount(), 0u);
    particles.node().Destroy();
}

}  // namespace
}  // namespace engine
