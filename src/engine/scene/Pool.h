#pragma once

#include "engine/scene/Recipe.h"

namespace engine {

/// Reuses short-lived objects. What it holds goes with the scene.
class Pool {
public:
    /// An object of that recipe, reused or new. Its nodes are placed and active as the recipe left them; its components
    /// reset the rest in `OnSpawn`. Recipes are told apart by address, so `recipe` must outlive the scene.
    static Node& Spawn(const Recipe& recipe, Node& parent);

    /// Builds objects of that recipe until `count` of them wait in the pool, so that so many spawns in a row build
    /// nothing. Their components are created, but not activated until they are spawned. Answers the roots that it
    /// built, which may be changed before their first spawn.
    static std::vector<Node*> Prepare(const Recipe& recipe, int count);

    /// Ends the object's life as `Destroy` would, but keeps it for a spawn in a later frame. Whatever was hung on it
    /// since the spawn is despawned too. An object that did not come from the pool is destroyed. Harmless to repeat.
    static void Despawn(Node& root);

    /// At the frame's end: shelves what has been despawned.
    static void Collect();
    /// Forgets the shelved objects of a scene that is going.
    static void Clear();

private:
    class Ticket;
};

}  // namespace engine
