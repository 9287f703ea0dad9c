#include "engine/scene/Object.h"

namespace engine {

constinit std::vector<Object::Slot> Object::slots_;
constinit std::vector<std::uint32_t> Object::freeSlots_;

Object::Object() {
    if (freeSlots_.empty()) {
        index_ = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    } else {
        index_ = freeSlots_.back();
        freeSlots_.pop_back();
    }
    Slot& slot = slots_[index_];
    slot = {.object = this, .generation = slot.generation, .birth = slot.generation, .alive = true};
}

Object::~Object() {
    Slot& slot = slots_[index_];
    slot = {.generation = slot.generation + 1, .birth = slot.generation + 1};
    freeSlots_.push_back(index_);
}

}  // namespace engine
