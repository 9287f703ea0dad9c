#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

/// A file of the data folder with one JSON object a line. When it is full it becomes `NAME.old`, in place of the last.
class Journal {
public:
    static constexpr std::uintmax_t MaxBytes = 256 << 10;

    explicit Journal(std::string fileName) : fileName_(std::move(fileName)) {}

    /// Writes the time, then the members of `entry`. Only the first failure is logged.
    void Append(const nlohmann::ordered_json& entry);

private:
    std::string fileName_;
    bool failed_ = false;
};
