/*
 * Replaces the global allocation and deallocation operators so that requests for memory can be
 * counted. Each form of new goes through one of two helpers, which adds one to a shared atomic
 * counter and takes the memory from the C library. The nothrow forms wrap the same helpers and
 * turn the exception into null. Both helpers return memory that std::free accepts, which lets each
 * form of delete be a plain free.
 */
#include "Allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Constant-initialised, so it is ready before the constructors of other statics allocate.
std::atomic<long> allocations{0};

// Counts the request before trying it, so a failed one counts too. A size of 0 becomes 1, because
// malloc(0) may return null, which would be taken here for a lack of memory.
void* Allocate(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

// Rounds the size up to a multiple of the alignment: 20 bytes at 16 become 32. For 0 bytes the
// rounding gives 0, so one whole step is added and 16 are asked for.
void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    const auto step = static_cast<std::size_t>(alignment);
    // aligned_alloc wants a whole number of steps.
    if (void* memory = std::aligned_alloc(step, (size + step - 1) / step * step + (size == 0 ? step : 0))) {
        return memory;
    }
    throw std::bad_alloc();
}

// Only std::bad_alloc becomes null; another exception would end the program, since this is
// noexcept.
template <class Function>
void* WithoutThrowing(Function allocate) noexcept {
    try {
        return allocate();
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

}  // namespace

namespace bench {

long Allocations() {
    return allocations.load(std::memory_order_relaxed);
}

}  // namespace bench

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return WithoutThrowing([size] { return Allocate(size); });
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return WithoutThrowing([size] { return Allocate(size); });
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return AllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return AllocateAligned(size, alignment);
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return WithoutThrowing([=] { return AllocateAligned(size, alignment); });
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return WithoutThrowing([=] { return AllocateAligned(size, alignment); });
}

// The size, alignment and nothrow arguments of the forms below are not needed, as free finds the
// block from its pointer alone. A null pointer is ignored, as delete requires.
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(memory);
}
