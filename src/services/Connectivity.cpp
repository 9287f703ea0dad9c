/*
 * Tells a callback whether the network is up, by one web request or by the platform's own report,
 * without blocking a frame.
 */
#include "services/Connectivity.h"

#include "engine/Engine.h"
#include "engine/platform/WebRequest.h"
#include "services/ServiceSettings.h"

namespace Connectivity {
namespace {

bool IsWebAddress(std::string_view address) {
    return address.starts_with("http://") || address.starts_with("https://");
}

}  // namespace

Routine Probe(std::function<void(bool)> answer) {
    return Probe(ServiceSettings::Instance().connectivityProbeURL, std::move(answer));
}

Routine Probe(std::string address, std::function<void(bool)> answer) {
    if (!IsWebAddress(address)) {
        // The platform can answer at once, but the wait keeps the callback from running inside the
        // caller's own call.
        co_yield NextFrame;
        co_return answer(Engine::Get().platform().NetworkReachable());
    }
    engine::WebRequest request(address, Timeout);
    while (!request.Poll()) co_yield NextFrame;
    if (!request.error().empty()) Log::Info("The network cannot be reached: {}", request.error());
    answer(request.error().empty());
}

}  // namespace Connectivity
