#include "engine/base/Arena.h"

#include <functional>
#include <new>

namespace engine {
namespace {

#ifdef __SANITIZE_ADDRESS__
constexpr bool KeepsABlock = false;
#else
constexpr bool KeepsABlock = true;
#endif

constexpr std::size_t Page = 4096;

}  // namespace

void Arena::Reset() {
    if (KeepsABlock && beyond_ > 0) {
        // A quarter more, so that work that grows a little is still served from the block.
        const std::size_t wanted = (used_ + beyond_) / 4 * 5;
        size_ = (wanted + Page - 1) / Page * Page;
        block_ = std::make_unique_for_overwrite<std::byte[]>(size_);
    }
    used_ = beyond_ = 0;
}

void* Arena::do_allocate(std::size_t bytes, std::size_t alignment) {
    const std::size_t start = (used_ + alignment - 1) / alignment * alignment;
    // The block itself is aligned as `new` aligns, which serves every alignment that the standard types ask for.
    if (alignment <= __STDCPP_DEFAULT_NEW_ALIGNMENT__ && start <= size_ && bytes <= size_ - start) {
        used_ = start + bytes;
        return block_.get() + start;
    }
    beyond_ += bytes + alignment;
    return ::operator new(bytes, std::align_val_t(alignment));
}

void Arena::do_deallocate(void* memory, std::size_t bytes, std::size_t alignment) {
    if (!Holds(memory)) ::operator delete(memory, bytes, std::align_val_t(alignment));
}

bool Arena::Holds(const void* memory) const {
    const std::less<const void*> before;
    return size_ > 0 && !before(memory, block_.get()) && before(memory, block_.get() + size_);
}

}  // namespace engine
