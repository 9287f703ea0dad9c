#pragma once

#include <vector>

#include "content/Template.h"

/// Everything that the game makes at run time, for the content registry. Names must be unique; where two templates
/// share an identifier, the first wins.
std::vector<Template> TemplateList();
