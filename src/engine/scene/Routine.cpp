/*
 * Recycles coroutine frames through free lists sorted by size, and steps a routine together with
 * those nested inside it.
 */
#include "engine/scene/Routine.h"

#include <array>
#include <new>

namespace engine {
namespace {

constexpr std::size_t Granule = 64;
#ifdef __SANITIZE_ADDRESS__
constexpr std::size_t LargestKept = 0;  // Recycled frames would hide a use after free.
#else
constexpr std::size_t LargestKept = 2048;
#endif

struct FreeFrame {
    FreeFrame* next;
};

std::array<FreeFrame*, LargestKept / Granule + 1> freeFrames{};

std::size_t Granules(std::size_t size) {
    return (size + Granule - 1) / Granule;
}

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    if (size > LargestKept) return ::operator new(size);
    // Sizes are rounded up to whole granules so that blocks on one list are interchangeable: 100
    // bytes take 2 granules, a block of 128.
    FreeFrame*& head = freeFrames[Granules(size)];
    return head ? std::exchange(head, head->next) : ::operator new(Granules(size) * Granule);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) {
    if (size > LargestKept) return ::operator delete(frame);
    FreeFrame*& head = freeFrames[Granules(size)];
    // The freed block itself stores the link to the next one.
    head = ::new (frame) FreeFrame{head};
}

bool Routine::Advance(Handle handle) {
    promise_type& promise = handle.promise();
    while (!handle.done()) {
        if (promise.inner) {
            if (Advance(promise.inner)) {
                // Copied outward at each level, so `current` on the outermost routine answers the
                // innermost wait.
                promise.wait = promise.inner.promise().wait;
                return true;
            }
            std::exchange(promise.inner, nullptr).destroy();
        }
        handle.resume();
        // If the routine yielded another one, the loop starts that at once instead of losing a
        // frame.
        if (!handle.done() && !promise.inner) return true;
    }
    return false;
}

}  // namespace engine
