#pragma once

#include <functional>

#include "engine/scene/Lifecycle.h"
#include "engine/scene/Node.h"

namespace engine {

/// A template: builds one object below `parent`, fills its components' fields and returns its root.
using Recipe = std::function<Node&(Node& parent)>;

/// Runs a recipe. The new components' hooks wait until it has finished, so `OnCreate` finds every field filled.
inline Node& Instantiate(const Recipe& recipe, Node& parent) {
    Node* root = nullptr;
    Lifecycle::Build([&] { root = &recipe(parent); });
    return *root;
}

}  // namespace engine
