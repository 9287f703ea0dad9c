#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Named settings and actions for whoever tests the game. The window lists them by category on a panel that F1 shows
/// and hides, and scripts reach them by name. The list lasts for the whole process; adding a name again replaces it.
class DebugPanel {
public:
    enum class Kind { Action, Flag, Number, Choice };

    struct Option {
        std::string category;  ///< The heading it is listed under.
        std::string name;
        Kind kind = Kind::Action;
        std::function<void()> run;  ///< An action's.
        // A setting's, where a flag reads 0 or 1 and a choice reads the value of one of `choices`.
        std::function<int()> get;
        std::function<void(int)> set;
        std::vector<std::pair<std::string, int>> choices;  ///< Names and values, for a choice.
    };

    static void AddAction(std::string_view category, std::string_view name, std::function<void()> run);
    static void AddFlag(std::string_view category, std::string_view name, std::function<bool()> get,
                        std::function<void(bool)> set);
    /// The setter is called only once an edit is confirmed, so that it may do something heavy such as load a scene.
    static void AddNumber(std::string_view category, std::string_view name, std::function<int()> get,
                          std::function<void(int)> set);
    static void AddChoice(std::string_view category, std::string_view name,
                          std::vector<std::pair<std::string, int>> choices, std::function<int()> get,
                          std::function<void(int)> set);

    /// In the order in which they were added.
    static const std::vector<Option>& options();
    static const Option* Find(std::string_view name);
    /// Runs an action, or sets a setting from text: "true" or "false" (also "1" and "0") for a flag, a whole number,
    /// or the name of a choice. Returns what was wrong, or nothing when it was done.
    static std::optional<std::string> Apply(std::string_view name, std::string_view value = {});
    /// A setting's value as text, in the form that `Apply` takes; empty for an action.
    static std::string Describe(const Option& option);

    /// The panel's Dear ImGui window, with the options under collapsible headings. Call it between a new frame and the
    /// end of one. It does nothing in a build without the debug tools.
    static void Draw();

private:
    static void Add(Option option);
};

}  // namespace engine
