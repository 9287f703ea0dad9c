#include <gmock/gmock.h>

#include "engine/base/Json.h"

namespace engine {
namespace {

using testing::StartsWith;
using testing::ThrowsMessage;

TEST(Json, ErrorsNameTheFileAndTheField) {
    const Json json = Json::Parse(R"({"levels": [{"gold": 1.5, "hp": 5000000000}]})", "levels.json");
    const Json level = json["levels"].At(0);
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { level["gold"].As<int>(); }, "levels.json: levels[0].gold: expected a whole number"},
        {[&] { level["hp"].As<int>(); }, "levels.json: levels[0].hp: is too large"},
        {[&] { level["name"]; }, "levels.json: levels[0].name: is missing"},
        {[&] { level.AllowOnly({"gold"}); }, "levels.json: levels[0].hp: is not a known field"},
        {[] { Json::Parse("{\n1", "bad.json"); }, "bad.json: parse error at line 2"},
        {[] { Json::Load("absent.json"); }, "absent.json: cannot be read"},
    };
    for (const auto& [read, message] : cases) EXPECT_THAT(read, ThrowsMessage<AssetError>(StartsWith(message)));
}

}  // namespace
}  // namespace engine
