#pragma once

#include <map>
#include <memory>

namespace engine {

/// Holds one object of each type for the length of a run: what would otherwise be a static that outlives the assets
/// it points into.
class RunStore {
public:
    /// The `T`, which `make` returns when it is first asked for. `make` may ask for objects of other types.
    template <class T, class Maker>
    T& Get(Maker make) {
        std::shared_ptr<void>& object = objects_[&key<T>];
        if (!object) object = std::make_shared<T>(make());
        return *static_cast<T*>(object.get());
    }

    void Clear() { objects_.clear(); }

private:
    template <class T>
    static inline char key;  ///< Only its address matters.

    std::map<const char*, std::shared_ptr<void>> objects_;
};

}  // namespace engine
