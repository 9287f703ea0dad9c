#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <thread>
#include <vector>

namespace engine {

/// Calls `work(i)` for every `i` below `count`, on as many threads as there are cores, and returns once all calls
/// have. The calls must not depend on one another. The first failure is thrown again at the end.
template <class Work>
void ParallelFor(std::size_t count, Work work) {
    std::vector<std::exception_ptr> failures(count);
    std::atomic<std::size_t> next{0};
    const auto takeTurns = [&] {
        for (std::size_t i = next++; i < count; i = next++) {
            try {
                work(i);
            } catch (...) {
                failures[i] = std::current_exception();
            }
        }
    };
    {
        std::vector<std::jthread> workers;
        const std::size_t threads = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, count);
        for (std::size_t i = 1; i < threads; ++i) workers.emplace_back(takeTurns);
        takeTurns();  // This thread does its share.
    }
    for (const std::exception_ptr& failure : failures) {
        if (failure) std::rethrow_exception(failure);
    }
}

}  // namespace engine
