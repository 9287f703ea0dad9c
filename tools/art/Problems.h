#pragma once

#include <functional>
#include <mutex>
#include <set>
#include <string>

namespace art {

/// Gathers the failures of independent steps, so that one run reports all that is wrong.
class Problems {
public:
    /// Runs `step` and notes what it throws.
    void Try(const std::function<void()>& step);
    /// Tries `step` for every index below `count`, on all cores.
    void TryInParallel(std::size_t count, const std::function<void(std::size_t)>& step);
    /// Throws one `AssetError` with a line for each different problem so far.
    void ThrowIfAny() const;

private:
    std::mutex mutex_;
    std::set<std::string> messages_;
};

}  // namespace art
