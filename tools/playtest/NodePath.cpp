/*
 * Resolves a path step by step: each step replaces the nodes matched so far with those of its name
 * anywhere below them, and one of the last matches is returned.
 */
#include "NodePath.h"

#include <algorithm>

#include "Script.h"
#include "engine/scene/Scenes.h"

namespace playtest {
namespace {

std::vector<Node*> Below(const std::vector<Node*>& parents, std::string_view step) {
    const auto [name, index] = engine::SplitOnce(step, '[');
    std::vector<Node*> matches;
    for (Node* parent : parents) {
        parent->ForEachInTree([&, name = name](Node& node) {
            // When one parent lies inside another, both walks meet the same node; a second entry
            // would shift the indices.
            if (&node != parent && node.name == name && !std::ranges::count(matches, &node)) matches.push_back(&node);
        });
    }
    if (name == step) return matches;

    if (!index.ends_with(']')) throw Failure("a name such as Row[0]", step);
    const auto wanted = ToNumber<std::size_t>(index.substr(0, index.size() - 1));
    // Inactive nodes go before the index is applied: if the first of three rows is inactive,
    // `Row[0]` is the second.
    std::erase_if(matches, std::not_fn(&Node::activeInHierarchy));
    return wanted < matches.size() ? std::vector{matches[wanted]} : std::vector<Node*>();
}

}  // namespace

Node* FindNode(std::string_view path) {
    // Starts above the scene's root, so a path can name the root itself.
    std::vector<Node*> matches{Scenes::root().parent()};
    while (!path.empty()) {
        const auto [step, rest] = engine::SplitOnce(path, '/');
        matches = Below(matches, step);
        path = rest;
    }
    if (matches.empty()) return nullptr;
    const auto active = std::ranges::find_if(matches, &Node::activeInHierarchy);
    return active == matches.end() ? matches.front() : *active;
}

}  // namespace playtest
