#include "templates/Templates.h"

Node& BuildBoosts(Node& parent) {
    return parent.AddChild("boostGroup", Anchoring::Fill());
}

void AddDefendBubbleTemplates(std::vector<Template>&) {}
