// The defend scene's boosts, and the bubble that offers a fighter over the board.

#include "defend/BtnUnitAds3D.h"
#include "templates/Templates.h"

namespace {

Node& BuildDefendBubble(Node& parent) {
    Node& root = parent.AddChild("BtnUnitAds3D");
    BuildBubbleFace(root.Add<BtnUnitAds3D>());
    return root;
}

}  // namespace

Node& BuildBoosts(Node& parent) {
    return parent.AddChild("boostGroup", Anchoring::Fill());
}

void AddDefendBubbleTemplates(std::vector<Template>& templates) {
    templates.push_back(Template::Of<BtnUnitAds3D>("btnUnitAds3D", BuildDefendBubble, {.id = ItemID::btnUnitAds3D}));
}
