#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Event.h"
#include "engine/scene/Node.h"

namespace engine {

/// The running scene, and beside it the objects that outlive scene changes.
class Scenes {
public:
    /// Builds a scene's objects below `root`.
    using SceneRecipe = std::function<void(Node& root)>;

    static void Register(std::string name, SceneRecipe recipe);

    /// Asks for a scene change, which happens early in the next frame: the old scene is deactivated and destroyed, then
    /// the new one built. A name that is not registered is logged and changes nothing.
    static void Load(std::string_view name);
    /// From `Load` until the new scene has been built.
    static bool loading();
    static const std::string& activeName();
    /// How many scenes have been built since the engine started.
    static unsigned built() { return built_; }

    /// The parent of the running scene's top-level objects.
    static Node& root();
    /// The parent of the objects that are kept alive.
    static Node& keptRoot();
    /// Takes a node out of the scene, so that it lasts for the rest of the run.
    static void KeepAlive(Node& node) { node.SetParent(keptRoot()); }

    /// The first `T` on an active node, in the scene or kept alive.
    template <class T>
    static T* Find() {
        T* found = root().GetInChildren<T>();
        return found ? found : keptRoot().GetInChildren<T>();
    }
    /// The first active node with that tag.
    static Node* FindWithTag(std::string_view tag);

    /// Raised when a new scene has been built, before its components begin.
    static inline Event<> OnActiveSceneChanged;

private:
    friend class Engine;

    static void Start();
    static void FinishLoading();
    /// Destroys the scene, then the kept objects.
    static void Stop();

    static inline unsigned built_ = 0;
};

}  // namespace engine
