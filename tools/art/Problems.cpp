/*
 * Runs steps and turns their exceptions into messages, kept in a set that sorts them and drops
 * repeats. A failing step does not stop the others.
 */
#include "Problems.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "engine/base/AssetError.h"

namespace art {

void Problems::Try(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& error) {
        const std::scoped_lock lock(mutex_);
        messages_.insert(error.what());
    }
}

void Problems::TryInParallel(std::size_t count, const std::function<void(std::size_t)>& step) {
    std::atomic<std::size_t> next = 0;
    // The core count may be reported as 0, hence the minimum of one. Leaving the function joins
    // the workers before `next`, which they share by reference, is destroyed.
    std::vector<std::jthread> workers(std::max(std::thread::hardware_concurrency(), 1u));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            for (std::size_t index = next++; index < count; index = next++) Try([&] { step(index); });
        });
    }
}

void Problems::ThrowIfAny() const {
    if (!messages_.empty()) throw engine::AssetError(fmt::format("{}", fmt::join(messages_, "\n")));
}

}  // namespace art
