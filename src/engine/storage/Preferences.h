#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// Small named values kept in one JSON file. Changes reach the disk only through `Save`. A getter gives its fallback
/// when the key is absent or holds another type.
class Preferences {
public:
    /// Reads the file if there is one. One that cannot be understood is logged and moved aside.
    explicit Preferences(std::filesystem::path file);

    bool HasKey(std::string_view key) const { return values_.contains(key); }
    int GetInt(std::string_view key, int fallback = 0) const;
    /// Also reads a whole number.
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    /// JSON has no infinity or NaN: those delete the key.
    void SetFloat(std::string_view key, float value);
    /// Bytes that are not UTF-8 are saved as U+FFFD.
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
    void DeleteKey(std::string_view key);

    /// Writes the file if anything has changed. A failure is logged, and the next call tries again.
    void Save();

private:
    using Value = std::variant<int, float, std::string>;

    bool Parse(std::string_view text);
    void Set(std::string_view key, Value value);
    template <class T>
    const T* Find(std::string_view key) const;

    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;
    bool changed_ = false;
};

}  // namespace engine
