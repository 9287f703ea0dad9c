/*
 * Turns one line of a playtest script into an action on the running game or a check of its state.
 * RunCommand looks up the first word in the Commands table, and the handler takes its arguments in
 * order from the same Words object, on which End() is called afterwards. A line that cannot be
 * carried out throws a Failure naming what was expected and what was found. File lines go another
 * way, through IsFileLine and ChangeFile, which need a data folder but no player.
 */
#include "Commands.h"

#include <map>

#include "Autoplay.h"
#include "Gestures.h"
#include "Keys.h"
#include "Monkey.h"
#include "core/loader/Loader.h"
#include "data/CharacterDataManager.h"
#include "data/GridCreator.h"
#include "data/TimeSchedule.h"
#include "data/User.h"
#include "engine/debug/DebugPanel.h"
#include "engine/platform/Screen.h"
#include "engine/ui/InputField.h"
#include "services/local/StandIn.h"

namespace playtest {
namespace {

// Bounds the waiting of `until`, of `keep ... until` and of `load`.
constexpr double UntilSeconds = 600;

void Until(Player& player, Words& words) {
    const Condition condition(words);
    if (!player.Until([&] { return condition.Holds(); }, UntilSeconds)) throw condition.Unmet();
}

// Judges the state as it is now and passes no frame, unlike Until.
void Expect(Player&, Words& words) {
    const Condition condition(words);
    if (!condition.Holds()) throw condition.Unmet();
}

/// What comes before and after the first `separator`; the whole text and nothing when there is none.
std::pair<std::string_view, std::string_view> SplitOnce(std::string_view text, std::string_view separator) {
    // Both parts are views into the text, which must outlive them. `A && B && C` split at " && "
    // gives `A` and `B && C`, so callers loop on the second part until it is empty.
    const std::size_t at = text.find(separator);
    return {text.substr(0, at), at == text.npos ? std::string_view() : text.substr(at + separator.size())};
}

/// `either A && B || C`: fails unless every condition of one of the alternatives holds. Conditions are joined by
/// " && ", alternatives by " || ", so their values cannot hold those.
void Either(Player&, Words& words) {
    const std::string_view text = words.Rest();
    std::string found;
    // For `A && B || C` the first turn takes `A && B` and leaves `C`. The inner loop stops at the
    // first condition that does not hold, so each failed alternative adds one reason to the
    // message. No frame passes between the checks.
    for (std::string_view alternatives = text; !alternatives.empty();) {
        const auto [alternative, others] = SplitOnce(alternatives, " || ");
        alternatives = others;
        bool holds = true;
        for (std::string_view conditions = alternative; holds && !conditions.empty();) {
            const auto [one, rest] = SplitOnce(conditions, " && ");
            conditions = rest;
            Words parts(one);
            const Condition condition(parts);
            if (!condition.Holds()) {
                holds = false;
                found += fmt::format("{}{}", found.empty() ? "" : "; ", condition.Unmet().what());
            }
        }
        if (holds) return;
    }
    throw Failure(fmt::format("either {}", text), found);
}

/// `keep KEY OP VALUE until KEY OP VALUE`, or `keep KEY OP VALUE for S`: runs until the second condition holds, or for
/// S seconds, and fails at the first frame at which the first condition does not hold. The first condition's value
/// cannot hold " until " or " for ".
void Keep(Player& player, Words& words) {
    const std::string_view text = words.Rest();
    // " until " is looked for first, so a line that holds both words is split at " until ". `KEY
    // OP VALUE for 3` has none, and gives the condition and `3`.
    const bool timed = text.find(" until ") == text.npos;
    const auto [kept, end] = SplitOnce(text, timed ? " for " : " until ");
    // Covers a line with neither separator as well as one with nothing after it.
    if (end.empty()) throw Failure("keep KEY OP VALUE until KEY OP VALUE, or for SECONDS", text);
    Words keptWords(kept);
    const Condition condition(keptWords);
    Words endWords(end);
    // Built in place because Condition reads its words from endWords by reference; in the timed
    // form the same words are read as seconds instead.
    const std::optional<Condition> until = timed ? std::nullopt : std::optional<Condition>(std::in_place, endWords);
    const double seconds = timed ? endWords.Seconds() : UntilSeconds;
    if (timed) endWords.End();

    bool broken = false;
    const auto over = [&] {
        // The end is tested first: on the frame at which it comes true, the kept condition may
        // already have stopped holding without a failure.
        if (until && until->Holds()) return true;
        broken = !condition.Holds();
        return broken;
    };
    // Until also returns true when the kept condition breaks, so `broken` tells the two endings
    // apart. Running out of time is a failure in the until form, but is how the timed form
    // succeeds.
    const bool ended = player.Until(over, seconds);
    if (broken) throw condition.Unmet();
    if (!ended && until) throw until->Unmet();
}

int2 ReadCell(std::string_view text) {
    const auto [x, y] = engine::SplitOnce(text, ',');
    return {ToNumber<int>(x), ToNumber<int>(y)};
}

/// The window takes that size, as when a player turns a tablet or drags the window's edge; what a scene lays out for
/// the screen's shape as it starts waits for the next load.
void Size(Player& player, Words& words) {
    const std::string_view text = words.Next("a size");
    const auto [width, height] = engine::SplitOnce(text, 'x');
    const glm::ivec2 size{ToNumber<int>(width), ToNumber<int>(height)};
    // The clamp works on each side, so an unchanged size means both lie within 100 to 8192:
    // 768x1024 passes, while 50x1024 becomes 100x1024 and is refused.
    if (size != glm::clamp(size, 100, 8192)) throw Failure("a size such as 768x1024", text);
    engine::Screen::SetWindowSize(size);
    player.Frames();
}

/// Runs a debug action, or sets a debug setting, as the debug panel would.
void Option(Player& player, Words& words) {
    const std::string_view name = words.Next("a debug option");
    // Apply gives back the problem, so an empty optional means that the option was taken.
    if (const std::optional<std::string> problem = engine::DebugPanel::Apply(name, words.Rest())) {
        throw Failure("a debug option and a value that it takes", *problem);
    }
    player.Frames();
}

void DragCommand(Player& player, Words& words) {
    Route route{{ReadCell(words.Next("a cell"))}};
    // At least one stop is read after the first cell, and the trash ends the route. `drag 0,0 1,0
    // trash` gives the cells 0,0 and 1,0 with toTrash set; words after `trash` are left unread.
    do {
        const std::string_view stop = words.Next("a cell or trash");
        route.toTrash = stop == "trash";
        if (!route.toTrash) route.cells.push_back(ReadCell(stop));
    } while (!words.empty() && !route.toTrash);
    Drag(player, route);
}

void Hold(Player& player, Words& words) {
    // The pointer stays down after the last cell until a `release` line. The loop below also runs
    // when no words are left and no cell has been read, so that a bare `hold` asks for its cell
    // instead of passing an empty route to Drag.
    Route route{.release = false};
    while (!words.empty() || route.cells.empty()) route.cells.push_back(ReadCell(words.Next("a cell")));
    Drag(player, route);
}

void Type(Player& player, Words& words) {
    if (!engine::InputField::focused()) throw Failure("a focused input", "none");
    // Selecting all and deleting comes first, so the text replaces what the field held. With no
    // text the field is left empty.
    engine::Input::Type(engine::Input::Key::SelectAll);
    engine::Input::Type(engine::Input::Key::Backspace);
    engine::Input::Type(std::string(words.Rest()));
    player.Frames();
}

// Reads entries such as `NAME@1,2` up to the end of the line; no entries give an empty formation.
DoiHinh ReadFormation(Words& words) {
    DoiHinh formation;
    while (!words.empty()) {
        const std::string_view entry = words.Next("a fighter");
        const auto [name, place] = engine::SplitOnce(entry, '@');
        const auto id = ToEnum<ItemID>(name, "a fighter");
        const int2 cell = ReadCell(place);
        // The cell is checked against the entries already read, so two fighters in one line cannot
        // share a cell.
        if (!CharacterDataManager::Instance().Get(id) || !GridCreator::IsPlayerCell(cell) || formation.Uses(cell)) {
            throw Failure("a fighter on a player cell of its own", entry);
        }
        formation.Add(id, cell);
    }
    return formation;
}

void Set(Player&, Words& words) {
    User& user = User::Instance();
    // Called only in the branches that take a number, so that the word is read after the name and
    // the others keep their words.
    const auto amount = [&words] { return ToNumber<std::int64_t>(words.Next("a number")); };
    const std::string_view what = words.Next("what to set");
    // The split serves only `item.NAME`; the other names, the two prices with their dots included,
    // are compared whole.
    const auto [family, name] = engine::SplitOnce(what, '.');
    if (family == "item") {
        user.Set(ToEnum<ItemID>(name, "an item"), amount());
    } else if (what == "price.melee") {
        user.SetGoldBuyMeele(amount());
    } else if (what == "price.range") {
        user.SetGoldBuyRange(amount());
    } else if (what == "formation") {
        user.Store(user.doiHinh(), ReadFormation(words));
    } else if (what == "waiting") {
        // The whole list is read before the user's is replaced, so an unknown fighter leaves the
        // old list as it was. No names at all empty it.
        std::vector<ItemID> waiting;
        while (!words.empty()) {
            const std::string_view name = words.Next("a fighter");
            const auto id = ToEnum<ItemID>(name, "a fighter");
            if (!CharacterDataManager::Instance().Get(id)) throw Failure("a fighter", name);
            waiting.push_back(id);
        }
        user.GetListSlotBuyStarterPack() = std::move(waiting);
        user.Save();
    } else if (what == "skill") {
        const std::string_view id = words.Next("a skill");
        UserSkill* skill = user.GetSkill(ToEnum<ItemID>(id, "a skill"));
        if (!skill) throw Failure("a skill", id);
        skill->SetCurrentLevel(ToNumber<int>(words.Next("a level")));
        skill->SetUnlocked(true);
    } else if (what == "tutorial") {
        if (const std::string_view state = words.Next("done"); state != "done") throw Failure("done", state);
        for (const TutID step : EnumUtil::GetEnumValues<TutID>()) {
            // None is not a step, and steps already completed are not completed a second time.
            if (step != TutID::None && !user.IsCompletedTutID(step)) user.SetCompletedTutID(step);
        }
    } else {
        throw Failure("something that can be set", what);
    }
}

void StartSchedule(Player&, Words& words) {
    const auto id = ToEnum<ScheduleID>(words.Next("a schedule"), "a schedule");
    ScheduleTask* task = TimeSchedule::Instance()->GetScheduleTask(id);
    if (!task) throw Failure("the schedules to be loaded", "the start-up not that far");
    task->Start();
}

void Load(Player& player, Words& words) {
    const auto scene = ToEnum<SceneName>(words.Next("a scene"), "a scene");
    const auto idle = [] {
        return BaseScene::currentSceneName != SceneName::SplashScene && !Loader::Instance()->busy();
    };
    // The request waits until the splash scene is left and no other load is running. No wait
    // follows it, so a script that needs the new scene has to wait for it with a line of its own.
    if (!player.Until(idle, UntilSeconds)) throw Failure("the loader to be free", "it busy");
    Loader::Instance()->LoadScene(scene);
}

/// The value that goes with the next word.
template <class T>
T Choose(Words& words, const std::map<std::string_view, T>& choices) {
    // Made from the keys, in their sorted order, so a new choice shows up in the message by
    // itself. The same text serves when the word is absent and when it is not a choice.
    const std::string expected = fmt::format("one of {}", fmt::join(std::views::keys(choices), " "));
    const std::string_view word = words.Next(expected);
    if (!choices.contains(word)) throw Failure(expected, word);
    return choices.at(word);
}

// The flags after the level may come in any order. Each word chooses a pointer to a field of the
// goal, through which true is written; flags not named stay false.
void AutoplayCommand(Player& player, Words& words) {
    Autoplay::Goal goal;
    goal.counter =
        Choose<ItemID>(words, {{"normal", ItemID::PlayingLevel}, {"defend", ItemID::PlayingLevelDefendMode}});
    goal.level = ToNumber<int>(words.Next("a level"));
    while (!words.empty()) *Choose<bool*>(words, {{"video", &goal.videos}, {"nobuy", &goal.noPurchases}}) = true;
    Autoplay(player, goal).Run();
}

void Service(Player& player, Words& words) {
    using Video = StandIn::Answers::Video;
    using Purchase = StandIn::Answers::Purchase;
    // A reference to shared answers: what one line sets stays in force for later requests until
    // another line changes it.
    StandIn::Answers& answers = StandIn::answers();
    const std::string_view what = words.Next("a service");
    if (what == "video") {
        answers.video = Choose<Video>(
            words, {{"complete", Video::Complete}, {"skip", Video::Skip}, {"unavailable", Video::Unavailable}});
    } else if (what == "store") {
        answers.purchase = Choose<Purchase>(words, {{"confirm", Purchase::Confirm}, {"cancel", Purchase::Cancel}});
    } else if (what == "network") {
        // The platform and the services each keep a flag of their own; both are set together so
        // that they agree.
        player.platform.online = answers.online = Choose<bool>(words, {{"on", true}, {"off", false}});
    } else if (what == "answers") {
        answers.automatic = Choose<bool>(words, {{"auto", true}, {"manual", false}});
    } else if (what == "remote") {
        const std::string key(words.Next("a remote key"));
        // Takes the rest of the line, so the value may hold spaces.
        answers.remote[key] = words.Rest();
    } else {
        throw Failure("one of video store network remote answers", what);
    }
}

/// A file of the data folder, named from it, that exists.
std::filesystem::path DataFile(const std::filesystem::path& dataFolder, std::string_view name) {
    // Normalizing folds inner steps back, so looking at the first element is enough: `a/../b`
    // becomes `b` and is taken, while `a/../../b` becomes `../b` and is refused.
    const std::filesystem::path relative = std::filesystem::path(name).lexically_normal();
    // The empty name is tested first, since its path has no first element to read.
    if (name.empty() || relative.is_absolute() || *relative.begin() == "..") {
        throw Failure("a file named from the data folder", name);
    }
    const std::filesystem::path file = dataFolder / relative;
    // A folder or a name that does not exist fails here, so a mistyped `delete` does not pass
    // unnoticed.
    if (!std::filesystem::is_regular_file(file)) throw Failure("a file of the data folder", name);
    return file;
}

// The table holds plain function pointers, so its lambdas cannot capture; what a command needs
// comes through the player and the words.
const std::map<std::string_view, void (*)(Player&, Words&)> Commands{
    {"wait", [](Player& player, Words& words) { player.Wait(words.Seconds()); }},
    {"until", Until},
    {"expect", Expect},
    {"either", Either},
    {"keep", Keep},
    {"print", [](Player&, Words& words) { fmt::print("{}\n", ReadKey(words.Next("a key"))); }},
    {"tap", [](Player& player, Words& words) { Tap(player, words.Next("a path")); }},
    {"drag", DragCommand},
    {"scroll",
     [](Player& player, Words& words) {
         // Read in a statement of its own, because the order in which call arguments are evaluated
         // is not fixed and the distance could be taken first.
         const std::string_view path = words.Next("a path");
         Scroll(player, path, ToNumber<float>(words.Next("a distance")));
     }},
    {"hold", Hold},
    {"release", [](Player& player, Words&) { player.SetPointerDown(false); }},
    {"monkey", [](Player& player, Words& words) { Monkey(player, words.Seconds()); }},
    {"autoplay", AutoplayCommand},
    {"type", Type},
    {"set", Set},
    {"schedule", StartSchedule},
    {"load", Load},
    {"service", Service},
    {"clock", [](Player& player, Words& words) { player.platform.Advance(words.Seconds()); }},
    {"background", [](Player& player, Words&) { player.SetInBackground(true); }},
    {"foreground", [](Player& player, Words&) { player.SetInBackground(false); }},
    {"shot", [](Player& player, Words& words) { player.Shot(words.Next("a file name")); }},
    {"size", Size},
    {"option", Option},
    {"file",
     [](Player&, Words&) {
         // Listed so that a file line met during a game is told where it belongs, and not that it
         // is no command.
         throw Failure("file lines at the start of the script or straight after relaunch or crash", "a game running");
     }},
};

}  // namespace

bool IsFileLine(std::string_view line) {
    // The space belongs to the test: a longer word that begins with `file` does not match, and
    // neither does `file` alone.
    return line.starts_with("file ");
}

void ChangeFile(const std::filesystem::path& dataFolder, std::string_view line) {
    Words words(line);
    words.Next("file");
    const std::string_view what = words.Next("delete or cut");
    const std::filesystem::path file = DataFile(dataFolder, words.Next("a file"));
    if (what == "delete") {
        std::filesystem::remove(file);
    } else if (what == "cut") {
        const auto bytes = ToNumber<std::uintmax_t>(words.Next("a number of bytes"));
        // A cut must shorten: a file of 100 bytes can be cut to 0 to 99. A larger number would
        // make resize_file extend the file with zeros, and an equal one would change nothing.
        if (bytes >= std::filesystem::file_size(file)) throw Failure("fewer bytes than the file holds", line);
        std::filesystem::resize_file(file, bytes);
    } else {
        throw Failure("delete or cut", what);
    }
    words.End();
}

void RunCommand(Player& player, std::string_view line) {
    Words words(line);
    const std::string_view name = words.Next("a command");
    // Tested before at(), which would throw std::out_of_range in place of a Failure.
    if (!Commands.contains(name)) throw Failure("a command", name);
    Commands.at(name)(player, words);
    words.End();
}

}  // namespace playtest
