#pragma once

#include "engine/storage/TempFolder.h"

using engine::TempFolder;
