#pragma once

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {
namespace detail {

/// Takes the next `i` below `count` and calls `work(i)`, keeping what it throws in `failures`, then `done(i)`, until
/// none is left; each thread that shares the work runs this.
template <class Work, class Done>
void TakeTurns(std::atomic<std::size_t>& next, std::size_t count, Work& work, std::vector<std::exception_ptr>& failures,
               Done done) {
    for (std::size_t i = next++; i < count; i = next++) {
        try {
            work(i);
        } catch (...) {
            failures[i] = std::current_exception();
        }
        done(i);
    }
}

}  // namespace detail

/// Calls `work(i)` for every `i` below `count`, on as many threads as there are cores, and returns once all calls
/// have. The calls must not depend on one another. The first failure is thrown again at the end.
template <class Work>
void ParallelFor(std::size_t count, Work work) {
    std::vector<std::exception_ptr> failures(count);
    std::atomic<std::size_t> next{0};
    const auto takeTurns = [&] { detail::TakeTurns(next, count, work, failures, [](std::size_t) {}); };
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

/// Calls `work(i)` for every `i` below `count` on other threads, and `then(i)` on this thread as soon as each of
/// those calls has returned, in the order in which they return; returns once all have. For work whose results must be
/// used on this thread, such as pictures for the graphics device, which then need not wait for the slowest. A call of
/// `work` that fails has no `then`; the first failure of either is thrown again at the end.
template <class Work, class Then>
void ParallelForThen(std::size_t count, Work work, Then then) {
    std::vector<std::exception_ptr> failures(count);
    std::mutex mutex;
    std::condition_variable finishing;
    std::vector<std::size_t> finished;  // Of work, not yet of then.
    std::atomic<std::size_t> next{0};
    const auto takeTurns = [&] {
        detail::TakeTurns(next, count, work, failures, [&](std::size_t i) {
            const std::scoped_lock lock(mutex);
            finished.push_back(i);
            finishing.notify_one();
        });
    };
    {
        std::vector<std::jthread> workers;
        const std::size_t cores = std::max<std::size_t>(std::thread::hardware_concurrency(), 2);
        for (std::size_t i = 0; i < std::min(cores - 1, count); ++i) workers.emplace_back(takeTurns);
        std::vector<std::size_t> due;
        for (std::size_t done = 0; done < count;) {
            {
                std::unique_lock lock(mutex);
                finishing.wait(lock, [&] { return !finished.empty(); });
                due.swap(finished);
            }
            for (const std::size_t i : due) {
                if (failures[i]) continue;
                try {
                    then(i);
                } catch (...) {
                    failures[i] = std::current_exception();
                }
            }
            done += due.size();
            due.clear();
        }
    }
    for (const std::exception_ptr& failure : failures) {
        if (failure) std::rethrow_exception(failure);
    }
}

}  // namespace engine
