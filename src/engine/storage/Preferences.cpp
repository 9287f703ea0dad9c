/*
 * Keeps typed values in a map that is filled from a JSON object once, at construction, and written
 * back whole by `Save`. Getters and setters work on the map alone, and `changed_` records whether
 * it has been altered since it was read or saved, so that an idle `Save` returns at once. Loading
 * takes all or nothing: one entry of another type, or out of range, makes the whole file refused
 * and moved aside.
 */
#include "engine/storage/Preferences.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/storage/File.h"

namespace engine {
namespace {

// `double` holds the limits of `int` exactly, so 2147483647 fits and 2147483648 does not. `lowest`
// is needed because `min` of a float is its smallest positive normal number.
template <class T>
bool Fits(const nlohmann::json& number) {
    const auto wide = number.get<double>();
    return wide >= std::numeric_limits<T>::lowest() && wide <= std::numeric_limits<T>::max();
}

}  // namespace

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) {
    const File::Contents contents = File::Read(file_);
    if (contents.status == File::Status::Absent) return;
    if (contents.status == File::Status::Unreadable) {
        Log::Error("{}", contents.error);
    } else if (Json::NestsTooDeep(contents.bytes)) {
        Log::Error("{}", Json::TooDeep(file_.string()));
    } else if (Parse(contents.bytes)) {
        return;
    } else {
        Log::Error("{}: is not a preferences file", file_.string());
    }
    // `Parse` may have stored some entries before it met a bad one.
    values_.clear();
    if (const File::Error error = File::MoveAside(file_)) Log::Error("{}", *error);
}

bool Preferences::Parse(std::string_view text) {
    // A syntax error gives a discarded value, which is no object either.
    const auto document = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!document.is_object()) return false;
    for (const auto& [key, value] : document.items()) {
        if (value.is_string()) {
            values_[key] = value.get<std::string>();
        } else if (value.is_number_integer() && Fits<int>(value)) {
            values_[key] = value.get<int>();
        } else if (value.is_number_float() && Fits<float>(value)) {
            values_[key] = value.get<float>();
        } else {
            return false;
        }
    }
    return true;
}

template <class T>
const T* Preferences::Find(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    if (const int* whole = Find<int>(key)) return static_cast<float>(*whole);
    const float* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Preferences::SetFloat(std::string_view key, float value) {
    // nlohmann writes NaN and infinity as null, which `Parse` would refuse together with the whole
    // file.
    if (std::isfinite(value)) {
        Set(key, value);
    } else {
        DeleteKey(key);
    }
}

void Preferences::Set(std::string_view key, Value value) {
    const auto found = values_.find(key);
    // Compares the type as well as the value: an int 1 over a float 1 is a change.
    if (found != values_.end() && found->second == value) return;
    values_.insert_or_assign(std::string(key), std::move(value));
    changed_ = true;
}

void Preferences::DeleteKey(std::string_view key) {
    if (values_.erase(std::string(key)) > 0) changed_ = true;
}

void Preferences::Save() {
    if (!changed_) return;
    auto document = nlohmann::json::object();
    for (const auto& entry : values_) {
        // A float widens to double here: 0.1f is written as 0.10000000149011612, which narrows
        // back to the same float.
        std::visit([&](const auto& value) { document[entry.first] = value; }, entry.second);
    }
    // The default error handler would throw on bytes that are not UTF-8.
    const std::string text = document.dump(2, ' ', /*ensure_ascii=*/false, nlohmann::json::error_handler_t::replace);
    if (const File::Error error = File::WriteAtomically(file_, text + '\n')) {
        Log::Error("Preferences not saved: {}", *error);
    } else {
        changed_ = false;
    }
}

}  // namespace engine
