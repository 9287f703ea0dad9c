/*
 * Answers questions about the running game as text. A key is looked up whole in one table, and
 * failing that it is split at its first dot into a family and the name that the family's function
 * receives. Answers are read afresh at each call, so they hold for the present frame. A
 * `Condition` compares such an answer with a wanted value, as text or as a number depending on the
 * operator. An unknown key throws, whereas a missing node or record mostly gives a placeholder or
 * an empty text that a script can wait on.
 */
#include "Keys.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>

#include <fmt/format.h>
#include <unistd.h>

#include "Gestures.h"
#include "NodePath.h"
#include "battle/fighter/CharacterHpBar.h"
#include "battle/fighter/MainCharacter.h"
#include "battle/scene/BattleManager.h"
#include "content/AudioAssistant.h"
#include "core/loader/Loader.h"
#include "core/popup/PopupManager.h"
#include "core/widgets/HeldBack.h"
#include "data/CollectionManager.h"
#include "data/DailyRewardManager.h"
#include "data/GridCreator.h"
#include "data/ShopManager.h"
#include "data/TimeSchedule.h"
#include "data/User.h"
#include "engine/anim/Animator.h"
#include "engine/debug/DebugPanel.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/Selectable.h"
#include "screens/tutorial/TutorialManager.h"
#include "services/FLeaderBoardManager.h"
#include "services/local/LocalAnalytics.h"
#include "services/local/LocalMobileAds.h"
#include "services/local/LocalStore.h"

namespace playtest {
namespace {

using Placed = std::vector<std::pair<int2, ItemID>>;

// Sorts its own copy by cell, so the text does not depend on the order in which the fighters were
// listed. Two on one cell keep their relative order, which the stable sort guarantees. A fighter
// on column 2 of row 1 reads `ID@2,1`.
std::string InBoardOrder(Placed fighters) {
    std::ranges::stable_sort(fighters, {}, &Placed::value_type::first);
    std::vector<std::string> entries;
    for (const auto& [cell, id] : fighters) entries.push_back(fmt::format("{}@{},{}", id, cell.x, cell.y));
    return fmt::to_string(fmt::join(entries, " "));
}

// The IDs and the cells are parallel lists: the fighter at index i stands on the slot at index i.
std::string Formation() {
    const DoiHinh& formation = User::Instance().doiHinh();
    Placed fighters;
    for (std::size_t i = 0; i < formation.quanIDs.size(); ++i) {
        fighters.emplace_back(formation.quanSlots[i], formation.quanIDs[i]);
    }
    return InBoardOrder(fighters);
}

std::string Dead() {
    Placed fighters;
    // This list gives the ID before the cell, so the pair is turned round to sort by cell like the
    // formation.
    for (const auto& [id, cell] : User::Instance().GetListDeadHeroID()) fighters.emplace_back(cell, id);
    return InBoardOrder(fighters);
}

std::string TopPopup() {
    const Popup* top = PopupManager::HasInstance() ? PopupManager::Instance()->TopPopup() : nullptr;
    return fmt::to_string(top ? top->popupID : PopupID::None);
}

// Rounds to the nearest second, so 59.6 left reads "60". Without a task the answer is empty, which
// no ordering comparison accepts, so `schedule.NAME <= 5` does not hold by mistake.
std::string SecondsLeft(std::string_view name) {
    const ScheduleTask* task = TimeSchedule::Instance()->GetScheduleTask(ToEnum<ScheduleID>(name, "a schedule"));
    return task ? fmt::to_string(std::lround(task->remainSeconds())) : "";
}

std::string Text(std::string_view path) {
    const Node* node = FindNode(path);
    const Label* label = node ? node->GetInChildren<Label>(true) : nullptr;
    // The placeholder is an ordinary answer and not a failure, so a condition can be polled before
    // the label exists.
    return label ? label->text() : "(no such label)";
}

// A missing node and an inactive one both read "false". "true" says nothing about whether the node
// is covered or off the screen; `reachable` answers that.
std::string Visible(std::string_view path) {
    const Node* node = FindNode(path);
    return fmt::to_string(node && node->activeInHierarchy());
}

std::string CollectionClaimed(std::string_view name) {
    const UserCollection* entry = CollectionManager::Instance()->GetUserCollection(ToEnum<ItemID>(name, "a fighter"));
    // Three answers are possible, so comparing with "false" does not match a fighter that has no
    // entry at all.
    return entry ? fmt::to_string(entry->isClaimed) : "(not collected)";
}

/// Whether a finger anywhere on that cell, "X,Y", would reach the board now.
std::string Pressable(std::string_view cell) {
    // The column comes first: "2,1" is x 2 and y 1.
    const auto [x, y] = engine::SplitOnce(cell, ',');
    return fmt::to_string(CanPressAllOver({ToNumber<int>(x), ToNumber<int>(y)}));
}

/// The player's cells that a finger could not press all over now, as "X,Y" separated by blanks.
std::string Unpressable() {
    // Goes row by row, so with two columns blocked in the first row the text starts "0,0 1,0". An
    // empty text means that every cell of the player's area can be pressed all over.
    std::vector<std::string> cells;
    for (int y = 0; y < GridCreator::Area_Y; ++y) {
        for (int x = 0; x < GridCreator::Width; ++x) {
            if (!CanPressAllOver({x, y})) cells.push_back(fmt::format("{},{}", x, y));
        }
    }
    return fmt::to_string(fmt::join(cells, " "));
}

/// The name of the clip that the node's animator is playing, or empty.
std::string ClipOf(std::string_view path) {
    const Node* node = FindNode(path);
    if (!node) return "(no such node)";
    const engine::Animator* animator = node->Get<engine::Animator>();
    // No animator and an animator without a current clip give the same empty answer; only a
    // missing node is told apart.
    return animator && animator->current() ? animator->current()->name : "";
}

/// A control's own picture, else that of the node's image.
std::string SpriteOf(std::string_view path) {
    const Node* node = FindNode(path);
    if (!node) return "(no such node)";
    const engine::Selectable* control = node->Get<engine::Selectable>();
    // A control without a picture of its own falls back to the image on the same node, as does a
    // node with no control.
    const Image* image = control && control->image ? control->image.Get() : node->Get<Image>();
    return image && image->sprite ? image->sprite->name : "";
}

/// `count`, `player` for the player's entry, or a rank from 1: "NAME CODE CUPS", or empty when there is no such entry.
std::string LeaderBoard(std::string_view which) {
    const std::vector<PlayerInfo>& entries = FLeaderBoardManager::Instance()->flbTable.playerInfos;
    if (which == "count") return fmt::to_string(entries.size());
    // Ranks count from 1 and the list from 0, so "1" reads entry 0. Rank "0" becomes -1, which the
    // range check below turns into an empty answer, as it does a rank past the last entry.
    const auto index = which == "player" ? FLeaderBoardManager::Instance()->IndexOfPlayer() : ToNumber<int>(which) - 1;
    if (index < 0 || index >= std::ssize(entries)) return "";
    const PlayerInfo& entry = entries[index];
    return fmt::format("{} {} {}", entry.name, entry.code, entry.score);
}

/// "locked", or "level L star S".
std::string HeroRecord(std::string_view name) {
    const UserHero* hero = User::Instance().GetHero(ToEnum<ItemID>(name, "a hero"));
    if (!hero) return "(no record)";
    return hero->Unlocked() ? fmt::format("level {} star {}", hero->Level(), hero->Star()) : "locked";
}

/// "locked", or "level L".
std::string SkillRecord(std::string_view name) {
    const UserSkill* skill = User::Instance().GetSkill(ToEnum<ItemID>(name, "a skill"));
    if (!skill) return "(no record)";
    return skill->Unlocked() ? fmt::format("level {}", skill->CurrentLevel()) : "locked";
}

std::string MapUnlocked(std::string_view name) {
    const UserMapItem* map = ShopManager::Instance()->GetMap(ToEnum<ItemID>(name, "a map"));
    return map ? fmt::to_string(map->IsUnlock()) : "(no record)";
}

/// The purchases that the stand-in store holds until the game finishes them.
std::string PendingPurchases() {
    // Counts the entries whose names are digits throughout: "17" counts and "17.tmp" does not.
    // With the error code passed in, a folder that cannot be opened gives an empty walk and the
    // answer "0", not an exception.
    std::error_code code;
    long count = 0;
    const auto folder = Engine::Get().dataFolder() / LocalStore::Folder;
    for (const auto& entry : std::filesystem::directory_iterator(folder, code)) {
        const std::string name = entry.path().filename().string();
        count += std::ranges::all_of(name, [](char c) { return c >= '0' && c <= '9'; });
    }
    return fmt::to_string(count);
}

/// The process's resident memory in megabytes, with one decimal; empty where the system does not tell.
std::string ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    std::uint64_t pages = 0, resident = 0;
    // The first two fields are the total and the resident size, both in pages, so the first must
    // be read to get to the second. With pages of 4096 bytes, 25600 resident pages give "100.0".
    if (!(statm >> pages >> resident)) return "";
    return fmt::format("{:.1f}", static_cast<double>(resident) * sysconf(_SC_PAGESIZE) / (1024.0 * 1024.0));
}

/// The points by which the eye finds a fighter, in the world: its feet, the corners of its body, the top of its head,
/// and the ends and middle of its health bar while it shows one.
std::vector<Vec3> OutlineOf(const MainCharacter& fighter) {
    const Node& node = fighter.node();
    std::vector<Vec3> points{node.ToWorld({0, 0, 0}), node.ToWorld({0, fighter.height, 0})};
    if (const engine::BoxCollider2D* body = fighter.collider2D.Get()) {
        // Each corner is the offset plus the half size with its signs: a body of size 2 by 4 at
        // offset (0, 2) reaches from (-1, 0) to (1, 4) before the change to world space.
        const Vec2 half = body->size / 2.f;
        for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
            points.push_back(node.ToWorld({body->offset + corner * half, 0}));
        }
    }
    const CharacterHpBar* health = fighter.GetModule<CharacterHpBar>();
    const CharacterHpBarItem* bar = health ? health->barItem.Get() : nullptr;
    if (bar && bar->node().activeInHierarchy() && bar->slider) {
        const float half = bar->slider->worldSize().x / 2;
        for (const float x : {-half, 0.f, half}) points.push_back(bar->node().ToWorld({x, 0, 0}));
    }
    return points;
}

/// What lies over that point of the world as the screen shows it: "the edge of the screen", a control, or a picture
/// or text of the interface (not the numbers and flights that the scene shows under it); empty when nothing does.
std::string CoverOf(Vec3 point, const engine::DrawList& shown) {
    // The tests run from the cheapest and most final to the broadest: a point off the screen needs
    // no further look, then what a pointer would hit, then what is drawn.
    const Vec2 onScreen = Camera::MainView().WorldToScreen(point);
    if (!Rect{Vec2(0), engine::Screen::size()}.Contains(onScreen)) return "the edge of the screen";
    const auto named = [](const Node& node) {
        return node.parent() ? fmt::format("{}/{}", node.parent()->name, node.name) : node.name;
    };
    if (const Node* hit = engine::PointerRouter::NodeAt(onScreen)) {
        // A hit that has no control at or above it does not decide the matter; the search goes on
        // among the drawn renderers.
        if (const auto* control = hit->GetInParents<engine::Selectable>()) return named(control->node());
    }
    for (const engine::Renderer* renderer : shown.ShownOnScreenAt(onScreen)) {
        const Canvas* canvas = Canvas::Nearest(renderer->node());
        // A renderer outside any canvas, or whose nearest canvas has a negative order, is taken as
        // part of the scene and skipped.
        if (canvas && canvas->sorting.order >= 0) return named(renderer->node());
    }
    return "";
}

/// The living fighters of a side that the player cannot wholly see, each with what is in the way: "ID by WHAT",
/// separated by commas.
std::string Hidden(std::string_view side) {
    // Without this check a misspelt side would silently be read as the player's, because the next
    // line tests for "enemy" alone.
    if (side != "enemy" && side != "player") throw Failure("enemy or player", side);
    const CharacterSide wanted = side == "enemy" ? CharacterSide::Enemy : CharacterSide::Player;
    // Built once for the whole side, since each point of each fighter is looked up in the same
    // frame's picture.
    engine::DrawList shown;
    shown.Build();
    std::vector<std::string> hidden;
    for (const MainCharacter* fighter : MainCharacter::Living(wanted)) {
        for (const Vec3 point : OutlineOf(*fighter)) {
            if (const std::string cover = CoverOf(point, shown); !cover.empty()) {
                hidden.push_back(fmt::format("{} by {}", fighter->id, cover));
                // One covered point is enough. Stopping here lists each fighter once, with the
                // first cover met in the order that `OutlineOf` gives its points.
                break;
            }
        }
    }
    return fmt::to_string(fmt::join(hidden, ", "));
}

std::string Alive(CharacterSide side) {
    return fmt::to_string(std::ranges::distance(MainCharacter::Living(side)));
}

// Keys that are looked up whole, so a name here may contain a dot, as `price.melee` does, without
// being split into a family. The lambdas capture nothing, which lets them convert to plain
// function pointers. `launches` widens to 64 bits before adding one, so a narrower count at its
// limit does not overflow.
const std::map<std::string_view, std::string (*)()> PlainKeys{
    {"state", [] { return BattleManager::HasInstance() ? fmt::to_string(BattleManager::Instance()->state()) : ""; }},
    {"alive.player", [] { return Alive(CharacterSide::Player); }},
    {"alive.enemy", [] { return Alive(CharacterSide::Enemy); }},
    {"scene", [] { return Loader::Instance()->busy() ? "loading" : Scenes::activeName(); }},
    {"popup", TopPopup},
    {"price.melee", [] { return fmt::to_string(User::Instance().GoldBuyMeele()); }},
    {"price.range", [] { return fmt::to_string(User::Instance().GoldBuyRange()); }},
    {"formation", Formation},
    {"unpressable", Unpressable},
    {"dead", Dead},
    {"waiting", [] { return fmt::to_string(fmt::join(User::Instance().GetListSlotBuyStarterPack(), " ")); }},
    {"timescale", [] { return fmt::to_string(Time::timeScale()); }},
    {"daily", [] { return fmt::to_string(DailyRewardManager::Instance()->Day()); }},
    {"launches", [] { return fmt::to_string(std::int64_t{User::Instance().SessionCount()} + 1); }},
    {"events", [] { return fmt::to_string(fmt::join(Scenes::Find<LocalAnalytics>()->eventNames(), " ")); }},
    {"adverts", [] { return fmt::to_string(fmt::join(Scenes::Find<LocalMobileAds>()->adverts(), " ")); }},
    {"gametime", [] { return fmt::format("{:.2f}", Time::time()); }},
    {"music", [] { return AudioAssistant::main()->currentMusic; }},
    {"volume.music", [] { return fmt::to_string(AudioAssistant::MusicVolume()); }},
    {"volume.sound", [] { return fmt::to_string(AudioAssistant::SoundVolume()); }},
    {"memory.resident", ResidentMegabytes},
    {"store.pending", PendingPurchases},
    {"tutorial",
     [] {
         // Without a tutorial manager the answer is the name of `TutID::None`, the same as when no
         // lesson shows.
         const TutorialManager* tutorial = TutorialManager::Instance();
         return std::string(EnumUtil::Name(tutorial ? tutorial->showingTutID : TutID::None));
     }},
    {"lessons",
     [] {
         // The profile stores the lessons as plain integers; they are named in the order in which
         // it holds them.
         std::vector<std::string_view> names;
         for (const int step : User::Instance().userData.completedTutID) {
             names.push_back(EnumUtil::Name(static_cast<TutID>(step)));
         }
         return fmt::to_string(fmt::join(names, " "));
     }},
};

std::string OptionValue(std::string_view name) {
    const engine::DebugPanel::Option* option = engine::DebugPanel::Find(name);
    // An action is something to trigger and has no value to read, so it fails just like an unknown
    // name.
    if (!option || option->kind == engine::DebugPanel::Kind::Action) throw Failure("a debug setting", name);
    return engine::DebugPanel::Describe(*option);
}

/// Keys of the form `FAMILY.NAME`.
const std::map<std::string_view, std::string (*)(std::string_view)> KeyFamilies{
    {"item", [](std::string_view name) { return fmt::to_string(User::Instance()[ToEnum<ItemID>(name, "an item")]); }},
    {"schedule", SecondsLeft},
    {"collection", CollectionClaimed},
    {"shown",
     [](std::string_view name) {
         // The balance less the amount held back: with 500 owned and 120 held back it reads "380".
         // The subtraction is done in 64 bits.
         const ItemID item = ToEnum<ItemID>(name, "an item");
         return fmt::to_string(std::int64_t{User::Instance()[item]} - HeldBack::Of(item));
     }},
    {"chest",
     [](std::string_view level) {
         return fmt::to_string(GridCreator::GetUserClaimChallengeReward(ToNumber<int>(level)));
     }},
    {"hero", HeroRecord},
    {"skill", SkillRecord},
    {"map", MapUnlocked},
    {"text", Text},
    {"visible", Visible},
    {"reachable", [](std::string_view path) { return fmt::to_string(CanTap(path)); }},
    {"pressable", Pressable},
    {"hidden", Hidden},
    {"sprite", SpriteOf},
    {"clip", ClipOf},
    {"leaderboard", LeaderBoard},
    {"option", OptionValue},
};

}  // namespace

// `item.Gold` is not in the plain table, so it splits into the family `item` and the name `Gold`.
// Later dots stay in the name. A key without a dot, or with nothing after it, has an empty name
// and fails.
std::string ReadKey(std::string_view key) {
    if (PlainKeys.contains(key)) return PlainKeys.at(key)();
    const auto [family, name] = engine::SplitOnce(key, '.');
    if (name.empty() || !KeyFamilies.contains(family)) throw Failure("a key", key);
    return KeyFamilies.at(family)(name);
}

// Members are initialised in the order of their declaration, and each takes its words from the
// same line, so that order must stay key, operator, value. The value is all that remains and may
// hold blanks, as a whole formation does. The members are views, so the text behind them must
// outlive the condition.
Condition::Condition(Words& words) : key_(words.Next("a key")), op_(words.Next("a comparison")), value_(words.Rest()) {}

bool Condition::Holds() const {
    const std::string found = ReadKey(key_);
    // These four operators compare text, so formatting matters: at five seconds `gametime == 5`
    // does not hold, since the key reads "5.00", while `gametime >= 5` does.
    if (op_ == "==") return found == value_;
    if (op_ == "!=") return found != value_;
    if (op_ == "has") return found.find(value_) != std::string::npos;
    if (op_ == "!has") return found.find(value_) == std::string::npos;

    // What is not a number yet may become one.
    const double number = engine::ParseNumber<double>(found).value_or(NAN);
    // A `found` that is not a number has become NAN, and all four ordering comparisons with NAN
    // are false. The condition is then simply unmet and can be tried again.
    if (op_ == "<") return number < ToNumber<double>(value_);
    if (op_ == "<=") return number <= ToNumber<double>(value_);
    if (op_ == ">") return number > ToNumber<double>(value_);
    if (op_ == ">=") return number >= ToNumber<double>(value_);
    throw Failure("one of == != < <= > >= has !has", op_);
}

// Reads the key again, so it should be called before further frames run; otherwise the reported
// value may differ from the one that failed.
Failure Condition::Unmet() const {
    return {fmt::format("{} {} {}", key_, op_, value_), ReadKey(key_)};
}

}  // namespace playtest
