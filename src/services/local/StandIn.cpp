/*
 * Gives the local providers their shared answers, delayed replies, time stamps and views.
 */
#include "services/local/StandIn.h"

#include <fmt/chrono.h>

#include "content/Content.h"
#include "engine/Engine.h"
#include "engine/anim/Tween.h"

StandIn::Answers& StandIn::answers() {
    return Engine::Get().store().Get<Answers>([] { return Answers(); });
}

void StandIn::AnswerLater(engine::Object& owner, std::function<void()> answer, float seconds) {
    // Unscaled, so replies still come while game time is slowed or stopped.
    Tween::Delay(owner, seconds).Unscaled().OnComplete(std::move(answer));
}

std::string StandIn::Timestamp() {
    const auto now = std::chrono::floor<std::chrono::seconds>(Engine::Get().platform().Now());
    // In UTC and whole seconds, though the text carries no zone mark.
    return fmt::format("{:%FT%T}", fmt::gmtime(std::time_t{now.time_since_epoch().count()}));
}

Node& StandIn::Present(std::string_view templateName, Component& provider) {
    Node& view = *Content::GetItem(templateName);
    view.SetParent(provider.node());
    return view;
}
