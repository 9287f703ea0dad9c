/*
 * Loads small rigs from JSON written to a temporary folder and checks the poses, the chosen parts
 * and the error messages that come of them. The fixture writes a shared plan and a rig that
 * extends it, so a test states just the fields that it changes. A RigPose is then built on the
 * loaded Rig, moved by Apply and read through BonePlacement and PieceOf.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "engine/base/AssetError.h"
#include "engine/formats/Rig.h"
#include "engine/formats/RigPose.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Positions here have y downward, while poses have it upward: the arm's joint at [0, -40] is at
// (0, 40) in a pose. No sprite exists for "lost_hat", which the plan may still name because the
// hat is optional.
constexpr const char* Plan = R"({
  "bones": {"root": {"at": [0, 0]}, "arm": {"parent": "root", "at": [0, -40]},
            "hand": {"parent": "arm", "at": [30, -40]}},
  "slots": [{"name": "arm", "bone": "arm"}, {"name": "hat", "bone": "root", "optional": true},
            {"name": "spark", "bone": "hand", "part": null}],
  "parts": {"cap": {"sprite": "shared/cap", "at": [0, -100], "angle": 90}},
  "skins": {"plain": {}, "festive": {"hat": "cap", "spark": null}},
  "animations": {"Swing": {"duration": 1,
    "bones": {"arm": {"rotate": [[0, 0], [1, 90, "Linear"]], "move": [[0, 0, 0], [1, 5, -10]]}},
    "slots": {"spark": {"part": [[0.5, "spark"]], "alpha": [[0.5, 1], [1, 0, "Linear"]]},
              "hat": {"part": [[0.9, "lost_hat"]]}}}}
})";

class RigTest : public testing::Test {
protected:
    /// Loads a rig that extends the plan with `fields`.
    Rig Load(const std::string& fields) {
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before the rig is loaded.
        std::ofstream(folder_.path() / "plan.json") << Plan;
        // The fields follow a comma, so they must hold at least one member. They may repeat a key
        // written before them, as the "extends" case does, and the later one is expected to count.
        std::ofstream(folder_.path() / "toy.json") << R"({"extends": "plan", "art": "toy", )" << fields << "}";
        return Rig::Load(folder_.path(), "toy", [](std::string_view sprite) {
            return sprite == "toy/arm" || sprite == "toy/spark" || sprite == "shared/cap";
        });
    }

    TempFolder folder_;
};

MATCHER_P2(IsAt, x, y, "") {
    return glm::distance(arg, Vec2(x, y)) < 1e-3f;
}

TEST_F(RigTest, PosesTurnClockwiseAboutTheJointsWithYUpward) {
    const Rig rig = Load(R"("bones": {"arm": {"scale": 2}})");
    const int hand = *rig.FindBone("hand");
    RigPose pose(rig);
    // The hand lies 30 to the right of the arm's joint at (0, 40); the arm's scale of 2 makes that
    // 60.
    EXPECT_THAT(pose.BonePlacement(hand).origin, IsAt(60, 40));

    pose.Apply(rig.FindAnimation("Swing"), 1);
    // At the end of the swing the joint has moved by (5, 10) to (5, 50), and a quarter turn
    // clockwise takes the hand's offset from (60, 0) to (0, -60).
    EXPECT_THAT(pose.BonePlacement(hand).origin, IsAt(5, -10));
    EXPECT_THAT(pose.PieceOf(0, 0).placement * Vec2(30, 40), IsAt(5, -10));

    // Without an animation the rig goes back to rest, so nothing of the swing may linger: the
    // joint is at (0, 40) again.
    pose.Apply(nullptr, 0);
    EXPECT_THAT(pose.PieceOf(0, 0).placement * Vec2(0, 40), IsAt(0, 40));
}

TEST_F(RigTest, SkinsAndPartKeysChooseWhatASlotShows) {
    const Rig rig = Load(R"("bones": {})");
    const int festive = *rig.FindSkin("festive");
    RigPose pose(rig);
    const auto shown = [&](int slot, int skin) {
        const int part = pose.PieceOf(slot, skin).part;
        return part == Rig::NoPart ? "nothing" : rig.parts[part].sprite;
    };
    EXPECT_EQ(shown(1, 0), "nothing");
    EXPECT_EQ(shown(1, festive), "shared/cap");
    // The cap is centred at (0, 100) and turned by 90 degrees clockwise, which takes its point
    // (10, 0) to (0, -10) from that centre.
    EXPECT_THAT(pose.PieceOf(1, festive).placement * Vec2(10, 0), IsAt(0, 90));

    pose.Apply(rig.FindAnimation("Swing"), 0.25f);
    EXPECT_EQ(shown(2, 0), "nothing");
    pose.Apply(rig.FindAnimation("Swing"), 0.95f);
    EXPECT_EQ(shown(2, 0), "toy/spark");
    // Alpha falls evenly from 1 at 0.5 s to 0 at 1 s, so 0.05 s before the end a tenth is left.
    EXPECT_NEAR(pose.PieceOf(2, 0).alpha, 0.1f, 1e-4f);
    // A null in the skin wins over the part key, and a key naming an absent optional part hides
    // the cap.
    EXPECT_EQ(shown(2, festive), "nothing");
    EXPECT_EQ(shown(1, festive), "nothing");
}

TEST_F(RigTest, ErrorsNameTheFileAndTheField) {
    // Wraps the fields in the plan's animation, which keeps what they do not change, such as the
    // duration of 1 that puts an event at 2 outside.
    const auto swing = [](const std::string& fields) { return R"("animations": {"Swing": {)" + fields + "}}"; };
    const std::pair<std::string, const char*> cases[] = {
        {R"("extends": "toy")", R"(extends: "toy" extends itself)"},
        {R"("bones": {"arm": {"parent": "hand"}})", R"(bones.arm.parent: "hand" is not an earlier bone)"},
        {R"("bones": {"arm": {"size": 2}})", "bones.arm.size: is not a known field"},
        {R"("slots": [{"name": "leg", "bone": "root"}])", R"(slots[0].name: "leg" is neither)"},
        {R"("parts": {"cap": {"sprite": "shared/cup"}})", R"(parts.cap.sprite: "shared/cup" is not a sprite)"},
        {R"("skins": {"plain": {"arm": "claw"}})", R"(skins.plain.arm: "claw" is neither)"},
        {R"("skins": {"plain": {"hta": null}})", R"(skins.plain.hta: "hta" is neither)"},
        {swing(R"("bones": {"leg": {}})"), R"(bones.leg: "leg" is not a bone)"},
        {swing(R"("slots": {"leg": {}})"), R"(slots.leg: "leg" is not a slot)"},
        {swing(R"("slots": {"arm": {"part": [[0, "lost_hat"]]}})"), R"(part[0][1]: "lost_hat" is neither)"},
        {swing(R"("bones": {"arm": {"rotate": [[0, 0, "Wobbly"]]}})"), R"(rotate[0][2]: "Wobbly" is not an ease)"},
        {swing(R"("bones": {"arm": {"rotate": [[1, 0], [0.5, 0]]}})"), "rotate[1]: is earlier"},
        {swing(R"("events": [[2, "hit"]])"), "events[0]: is outside the animation"},
    };
    for (const auto& fault : cases) {
        EXPECT_THAT([&] { Load(fault.first); },
                    ThrowsMessage<AssetError>(AllOf(HasSubstr("toy.json"), HasSubstr(fault.second))));
    }
}

}  // namespace
}  // namespace engine
