#pragma once

#include <cstddef>
#include <memory>
#include <memory_resource>

namespace engine {

/// Memory for work that is done again and again and then thrown away whole, such as a save: it is handed out from one
/// block and all taken back at once by `Reset`. What does not fit in the block comes from the heap, and the next
/// `Reset` makes the block big enough for all of it, so that the same work again takes nothing from the heap.
///
/// Not for more than one thread at a time. Under the address sanitizer everything comes from the heap, where a use
/// after the end is seen.
class Arena final : public std::pmr::memory_resource {
public:
    Arena() = default;
    Arena(const Arena&) = delete;
    Arena& operator=(const Arena&) = delete;

    /// Takes back everything handed out, which must no longer be used.
    void Reset();

    /// The size of the block.
    std::size_t capacity() const { return size_; }

private:
    void* do_allocate(std::size_t bytes, std::size_t alignment) override;
    void do_deallocate(void* memory, std::size_t bytes, std::size_t alignment) override;
    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }

    bool Holds(const void* memory) const;

    std::unique_ptr<std::byte[]> block_;
    std::size_t size_ = 0;
    std::size_t used_ = 0;
    std::size_t beyond_ = 0;  ///< What has come from the heap since the last reset, with room to align it.
};

}  // namespace engine
