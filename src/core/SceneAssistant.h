#pragma once

#include "core/Prelude.h"

namespace Pellix::Velmora {

/// The base of a manager whose newest instance is the main one.
template <class T>
class SceneAssistant : public Component {
public:
    /// Null when there is none.
    static T* main() { return static_cast<T*>(_main.Get()); }

protected:
    SceneAssistant() { _main = this; }

private:
    static inline Ref<SceneAssistant> _main;
};

}  // namespace Pellix::Velmora
