/*
 * Turns a template's name, identifier or type into an object in the running scene. Lookups go
 * through `Templates`, which indexes the main registry first if that has not happened yet. `Emit`
 * leads to `EmitFrom`, which spawns the object, ties it to its template and lists it as live. The
 * index and the emitted objects point straight into `cItems`, so its entries must stay where they
 * are.
 */
#include "content/Content.h"

#include <locale>
#include <stdexcept>

#include "engine/scene/Pool.h"
#include "engine/scene/Scenes.h"

namespace Pellix::Velmora {

void Content::StartRuntime() {
    std::locale::global(std::locale::classic());
}

// The index is cleared first and rebuilt after the erasing, because its keys view the names inside
// `cItems` and its values point at entries that erasing shifts. If the first run throws,
// `initialized` stays false and the next lookup tries again.
void Content::Initialize() {
    content.clear();
    std::erase_if(cItems, [](const Template& entry) { return !entry.recipe; });
    for (const Template& entry : cItems) {
        if (!content.emplace(entry.name, &entry).second) {
            throw std::invalid_argument(fmt::format("Two templates are named {}", entry.name));
        }
    }
    initialized = true;
}

std::span<const Template> Content::Templates() {
    if (!main()) return {};
    if (!main()->initialized) main()->Initialize();
    return main()->cItems;
}

const Template* Content::GetPrefab(std::string_view name) {
    // Empty also when there is no registry, so `main()` can be dereferenced below.
    if (Templates().empty()) return nullptr;
    const auto found = main()->content.find(name);
    return found == main()->content.end() ? nullptr : found->second;
}

Node* Content::GetItem(std::string_view name, std::optional<Vec3> position, std::optional<engine::Quat> rotation) {
    const Template* original = GetPrefab(name);
    if (!original) return nullptr;
    Node& spawned = main()->Spawn(*original);
    if (position) spawned.SetPosition(*position);
    if (rotation) spawned.SetRotation(*rotation);
    return &spawned;
}

// Compares addresses, not names: a copy of a registered template throws even though its name is
// found.
const Template* Content::Registered(const Template& reference) {
    if (!main()) return nullptr;
    if (GetPrefab(reference.name) != &reference) ThrowWrongReference();
    return &reference;
}

void Content::ThrowWrongReference() {
    throw std::invalid_argument(
        "This is a wrong reference. Use only original references from Content manager or instances which was created "
        "by original reference.");
}

// Without a registry this gives null instead of throwing; `Emit` then finds no first template
// either and returns null.
const Template* Content::Named(std::string_view name) {
    const Template* named = GetPrefab(name);
    if (main() && !named) {
        throw std::invalid_argument("This is a wrong name. Content manager dosn't contain anything like this.");
    }
    return named;
}

ILiveContent& Content::EmitFrom(const Template& original) {
    Node& spawned = main()->Spawn(original);
    ILiveContent* clone = spawned.Get<ILiveContent>();
    if (!clone) Log::Fatal(original.name + " does not build the class that it is registered with");
    spawned.name = original.name;
    // Set before `Add`, because that runs `Initialize`, whose overrides and listeners may already
    // ask for the template.
    clone->original = &original;
    ILiveContent::Add(*clone);
    return *clone;
}

Item* ContentPoolable::Emit(ItemID id) {
    const Template* original = GetPrefab<Item>([id](const Template& candidate) { return candidate.traits.id == id; });
    if (!original) Log::Error("There is no template for {}", id);
    return Content::Emit<Item>(original);
}

void ContentPoolable::Prepare(ItemID id, int count) {
    const Template* original = GetPrefab<Item>([id](const Template& candidate) { return candidate.traits.id == id; });
    // `Spawn` takes only reused kinds from the pool, so others built ahead would never be handed
    // out.
    if (!original || !original->traits.reused) return;
    // Named now, as each spawn names it, so that the first spawn needs no room for a longer name.
    for (Node* built : engine::Pool::Prepare(original->recipe, count)) built->name = original->name;
}

Node& ContentPoolable::Spawn(const Template& original) {
    Node& spawned = original.traits.reused ? engine::Pool::Spawn(original.recipe, Scenes::root())
                                           : engine::Instantiate(original.recipe, Scenes::root());
    if (Item* item = spawned.Get<Item>()) item->id = original.traits.id;
    return spawned;
}

}  // namespace Pellix::Velmora
