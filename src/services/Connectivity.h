#pragma once

#include <functional>

#include "core/Prelude.h"

/// Whether the network can be reached. The address comes from the settings: an http or https address is asked with
/// one plain request; anything else leaves the answer to the platform, so that nothing is sent anywhere.
namespace Connectivity {

/// Seconds before a request counts as failed.
inline constexpr float Timeout = 10;

/// Answers once, in a later frame.
Routine Probe(std::function<void(bool)> answer);
/// The same with that address in place of the settings'.
Routine Probe(std::string address, std::function<void(bool)> answer);

}  // namespace Connectivity
