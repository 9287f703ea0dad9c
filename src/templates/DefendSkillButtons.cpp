#include "defend/DefendModeScene.h"
#include "templates/Templates.h"

void BuildSkillButtons(DefendModeScene& scene, Node& parent) {
    scene.skillGroup = parent.AddChild("skillGroup", Anchoring::Fill());
    scene.startMoveITemPos = parent.AddChild("startMoveITemPos", Anchoring::Fill());
    scene.endMoveITemPos = parent.AddChild("endMoveITemPos", Anchoring::Fill());
}

void AddSkillTextTemplates(std::vector<Template>&) {}
