#pragma once

#include "core/Prelude.h"

/// Adds the managers of the outside services, and chooses the provider behind each.
void BuildServices(Node& parent);
