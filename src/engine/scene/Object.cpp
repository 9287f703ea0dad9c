/*
 * Gives each object a registry slot, reusing freed ones, whose generation numbers let a `Ref`
 * notice that its object has gone.
 */
#include "engine/scene/Object.h"

namespace engine {

constinit std::vector<Object::Registration> Object::registry_;
constinit std::vector<std::uint32_t> Object::freeIndices_;

Object::Object() {
    if (freeIndices_.empty()) {
        index_ = static_cast<std::uint32_t>(registry_.size());
        registry_.emplace_back();
    } else {
        index_ = freeIndices_.back();
        freeIndices_.pop_back();
    }
    Registration& entry = registry_[index_];
    entry = {.object = this, .generation = entry.generation, .birth = entry.generation, .alive = true};
}

Object::~Object() {
    Registration& entry = registry_[index_];
    // Raising both numbers outdates `Ref` and `LastingRef` alike: one taken in generation 1
    // matches neither generation 2 nor birth 2.
    entry = {.generation = entry.generation + 1, .birth = entry.generation + 1};
    freeIndices_.push_back(index_);
}

}  // namespace engine
