/*
 * Holds the registered scene recipes and swaps the running scene. `Load` only notes a name, and
 * `FinishLoading` later tears down the old scene and builds the new one. `Start` must come first,
 * because the roots are dereferenced unchecked.
 */
#include "engine/scene/Scenes.h"

#include <map>
#include <optional>

#include "engine/scene/Lifecycle.h"
#include "engine/scene/Pool.h"

namespace engine {
namespace {

std::map<std::string, Scenes::SceneRecipe, std::less<>> recipes;
std::optional<std::string> requested;
Ref<Node> scene;
Ref<Node> kept;

/// The parent of the two roots.
Node& World() {
    static Node world("World");
    return world;
}

void Unload(Node& root) {
    root.SetActive(false);  // The last hooks still find everything in place, and may still use the pool.
    root.Destroy();
}

}  // namespace

void Scenes::Register(std::string name, SceneRecipe recipe) {
    recipes.insert_or_assign(std::move(name), std::move(recipe));
}

void Scenes::Load(std::string_view name) {
    if (recipes.contains(name)) {
        // A later request replaces one that is still pending.
        requested = name;
    } else {
        Log::Error("There is no scene named {}", name);
    }
}

bool Scenes::loading() {
    return requested.has_value();
}

const std::string& Scenes::activeName() {
    return scene->name;
}

Node& Scenes::root() {
    return *scene;
}

Node& Scenes::keptRoot() {
    return *kept;
}

Node* Scenes::FindWithTag(std::string_view tag) {
    Node* found = nullptr;
    World().ForEachInTree([&](Node& node) {
        if (!found && node.activeInHierarchy() && node.tag == tag) found = &node;
    });
    return found;
}

void Scenes::Start() {
    kept = World().AddChild("Kept");
    // An empty, unnamed scene lets the first `FinishLoading` unload something like any other.
    scene = World().AddChild("");
}

void Scenes::FinishLoading() {
    if (!requested) return;
    // The request is taken out first, so a `Load` made by the hooks or the recipe below counts as
    // a new one.
    const std::string name = *std::exchange(requested, std::nullopt);
    Unload(*scene);
    // Comes after the old scene's last hooks, which may still spawn, and before the new recipe,
    // which must not be given old nodes.
    Pool::Clear();
    scene = World().AddChild(name);
    Lifecycle::Build([&] { recipes.at(name)(*scene); });
    ++built_;
    OnActiveSceneChanged.Invoke();
}

void Scenes::Stop() {
    Unload(*scene);
    Pool::Clear();
    Unload(*kept);
    recipes.clear();
    requested.reset();
}

}  // namespace engine
