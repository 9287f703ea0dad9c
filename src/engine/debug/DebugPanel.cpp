/*
 * Keeps one process-wide list of options and lets callers find, change and describe them by name.
 * The typed adders turn flags, numbers and choices into the same pair of `int` functions, so that
 * `Apply` needs a single path for all settings: text becomes a number, and the number goes to the
 * setter. There is no locking here, so calls from several threads must be kept apart by the
 * caller.
 */
#include "engine/debug/DebugPanel.h"

#include <algorithm>
#include <charconv>

#include <fmt/core.h>

namespace engine {
namespace {

// Built on first use, so that options can be added even while other static objects are being
// initialised.
std::vector<DebugPanel::Option>& Registry() {
    static std::vector<DebugPanel::Option> options;
    return options;
}

// The whole text must be a number that fits an `int`: "-5" is taken, while "", "12a" and
// "3000000000" are refused.
std::optional<int> ParseNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<int> ParseFlag(std::string_view text) {
    if (text == "true" || text == "1") return 1;
    if (text == "false" || text == "0") return 0;
    return std::nullopt;
}

}  // namespace

// Names are unique across categories, since the category is not compared. A replaced option keeps
// its place in the list, and a new one may move the storage, which invalidates pointers from
// `Find`.
void DebugPanel::Add(Option option) {
    std::vector<Option>& options = Registry();
    const auto same = std::ranges::find(options, option.name, &Option::name);
    if (same != options.end()) {
        *same = std::move(option);
    } else {
        options.push_back(std::move(option));
    }
}

void DebugPanel::AddAction(std::string_view category, std::string_view name, std::function<void()> run) {
    Add({.category = std::string(category), .name = std::string(name), .kind = Kind::Action, .run = std::move(run)});
}

void DebugPanel::AddFlag(std::string_view category, std::string_view name, std::function<bool()> get,
                         std::function<void(bool)> set) {
    // Wraps the `bool` functions: reading gives exactly 0 or 1, and writing treats anything but 0
    // as true.
    Add({.category = std::string(category),
         .name = std::string(name),
         .kind = Kind::Flag,
         .get = [get = std::move(get)] { return get() ? 1 : 0; },
         .set = [set = std::move(set)](int value) { set(value != 0); }});
}

void DebugPanel::AddNumber(std::string_view category, std::string_view name, std::function<int()> get,
                           std::function<void(int)> set) {
    Add({.category = std::string(category),
         .name = std::string(name),
         .kind = Kind::Number,
         .get = std::move(get),
         .set = std::move(set)});
}

void DebugPanel::AddChoice(std::string_view category, std::string_view name,
                           std::vector<std::pair<std::string, int>> choices, std::function<int()> get,
                           std::function<void(int)> set) {
    Add({.category = std::string(category),
         .name = std::string(name),
         .kind = Kind::Choice,
         .get = std::move(get),
         .set = std::move(set),
         .choices = std::move(choices)});
}

const std::vector<DebugPanel::Option>& DebugPanel::options() {
    return Registry();
}

// The pointer leads into the list itself, so do not keep it across a call that adds options.
const DebugPanel::Option* DebugPanel::Find(std::string_view name) {
    const std::vector<Option>& options = Registry();
    const auto found = std::ranges::find(options, name, &Option::name);
    return found != options.end() ? &*found : nullptr;
}

std::optional<std::string> DebugPanel::Apply(std::string_view name, std::string_view value) {
    const Option* option = Find(name);
    if (!option) return fmt::format("there is no debug option {}", name);
    // A copy, because the option may replace itself.
    const Option chosen = *option;
    // Stays empty when the text does not suit the kind, which the check after the switch reports
    // without calling the setter.
    std::optional<int> number;
    switch (chosen.kind) {
        case Kind::Action:
            if (!value.empty()) return fmt::format("{} is an action and takes no value", name);
            chosen.run();
            return std::nullopt;
        case Kind::Flag: number = ParseFlag(value); break;
        case Kind::Number: number = ParseNumber(value); break;
        case Kind::Choice: {
            // Matches the choice's name, not its number: with the choices {"Easy", 0} and {"Hard",
            // 2}, "Hard" sets 2 and "2" is refused.
            const auto found = std::ranges::find(chosen.choices, value, &std::pair<std::string, int>::first);
            if (found != chosen.choices.end()) number = found->second;
            break;
        }
    }
    if (!number) return fmt::format("{} cannot be set to \"{}\"", name, value);
    chosen.set(*number);
    return std::nullopt;
}

std::string DebugPanel::Describe(const Option& option) {
    switch (option.kind) {
        case Kind::Action: return {};
        case Kind::Flag: return option.get() ? "true" : "false";
        case Kind::Number: return std::to_string(option.get());
        case Kind::Choice: {
            const int value = option.get();
            // The reverse of the lookup in `Apply`. When several choices share a value, the first
            // one's name is given; a value outside the list shows as its number.
            const auto found = std::ranges::find(option.choices, value, &std::pair<std::string, int>::second);
            return found != option.choices.end() ? found->first : std::to_string(value);
        }
    }
    return {};
}

}  // namespace engine
