#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Prelude.h"

/// What the stand-in providers share.
namespace StandIn {

/// How they answer. The game leaves this alone; tests and the playtest driver change it at any time.
struct Answers {
    enum class Video { Complete, Skip, Unavailable };
    enum class Purchase { Confirm, Cancel };

    /// Cards and dialogs do not wait for the player: after `Moment` they end as `video` and `purchase` say.
    bool automatic = false;
    Video video = Video::Complete;
    Purchase purchase = Purchase::Confirm;
    /// Without it they act as real services do offline. The machine's own network never matters.
    bool online = true;
    bool analyticsAvailable = true;
    /// Laid over the fetched values.
    std::map<std::string, std::string, std::less<>> remote;
    /// With a list, the store poses as a platform that can restore, and restores these products.
    std::optional<std::vector<std::string>> restorable;
};

inline constexpr Wait Moment{0.1f, true};
inline constexpr std::string_view OfflineError = "No connection";

/// Those of the running engine.
Answers& answers();

/// Runs `answer` after the current call has returned and `seconds` of real time have passed, unless `owner` has gone.
void AnswerLater(engine::Object& owner, std::function<void()> answer, float seconds = 0);

/// The wall clock, as 2026-03-02T10:00:00.
std::string Timestamp();

/// Builds a card, dialog or strip from its template, below a provider and so out of reach of scene changes.
Node& Present(std::string_view templateName, Component& provider);

}  // namespace StandIn
