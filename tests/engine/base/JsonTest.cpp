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

/// An object whose first member holds a list, or an object, inside which lies the rest of the depth, and whose second
/// member comes after it: `{"deep": [[...]], "after": 1}`.
std::string Nested(int depth, bool objects) {
    std::string text = R"({"deep": )";
    for (int level = 1; level < depth; ++level) text += objects ? R"({"in": )" : "[";
    text += objects ? "0" : "";
    text.append(static_cast<std::size_t>(depth - 1), objects ? '}' : ']');
    return text + R"(, "after": 1})";
}

TEST(Json, ADocumentNestedPastTheBoundIsRefusedBeforeAnythingIsBuilt) {
    for (const bool objects : {false, true}) {
        SCOPED_TRACE(objects ? "objects" : "lists");
        const Json deepest = Json::Parse(Nested(Json::MaxDepth, objects), "deep.json");
        EXPECT_EQ(deepest["after"].As<int>(), 1);
        EXPECT_EQ(Json(deepest).Over(deepest)["after"].As<int>(), 1) << "copied and merged";
        for (const int depth : {Json::MaxDepth + 1, 100'000}) {
            EXPECT_TRUE(Json::NestsTooDeep(Nested(depth, objects))) << depth;
            EXPECT_THAT([&] { Json::Parse(Nested(depth, objects), "deep.json"); },
                        ThrowsMessage<AssetError>("deep.json: is nested deeper than 256 levels"))
                << depth;
        }
    }
    // Brackets in texts are letters, an escaped quote ends no text, and closing more than was opened lowers nothing.
    const std::string brackets = R"({"a": "\"[[[[", "b": ")" + std::string(1000, '{') + R"("})";
    EXPECT_EQ(Json::Parse(brackets, "texts.json")["b"].As<std::string>(), std::string(1000, '{'));
    EXPECT_TRUE(Json::NestsTooDeep("]]]]" + Nested(Json::MaxDepth + 1, false)));
}

}  // namespace
}  // namespace engine
