#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "core/Prelude.h"

/// The remote configuration service.
class RemoteValues : public Component {
public:
    using Defaults = std::vector<std::pair<std::string_view, std::variant<int, bool, std::string>>>;

    struct FetchResult {
        enum class Task { Completed, Canceled, Faulted };
        enum class Status { Success, Failure, Pending };
        enum class FailureReason { None, Throttled, Error };

        Task task = Task::Completed;
        Status status = Status::Success;
        FailureReason reason = FailureReason::None;
        std::string fetchTime;  ///< For the log, like the next.
        std::string throttledEndTime;
    };

    virtual void SetDefaults(const Defaults& defaults) = 0;
    /// Values younger than `cacheExpiry` need not be fetched again.
    virtual void Fetch(std::chrono::seconds cacheExpiry) = 0;
    /// Makes the fetched values the ones that `Value` answers.
    virtual void Activate() = 0;
    /// As text: a number in decimal, a switch as "true" or "false". Nothing for an unknown key.
    virtual std::optional<std::string> Value(std::string_view key) const = 0;

    Event<const FetchResult&> OnFetched;
};
