#include "screens/tutorial/TutItem.h"
#include "screens/tutorial/TutorialManager.h"
#include "templates/Templates.h"
#include "templates/UiKit.h"

void BuildTutorial(Node& root) {
    Canvas& canvas = ui::ScreenCanvas(root, "TutorialManager", TutorialManager::SortingOrder);
    auto& tutorial = canvas.node().Add<TutorialManager>();
    tutorial.canvas = canvas;
    tutorial.dark = ui::Dim;
    tutorial.transparent = Color::Clear;
    // Over the board, the veil only keeps the pointer from the buttons: the fighters must stay easy to see.
    tutorial.white = Color::Hex(0xffffff, 0.12f);
    tutorial.blockRaycast = ui::Blocker(canvas.node(), "blockRaycast", tutorial.dark);

    // Elements of the board, which is not part of the interface, stand in for it where the hand must point.
    const auto boardPoint = [&](std::string name, TutUI step) -> Node& {
        Node& point = canvas.node().AddChild(std::move(name), ui::Center({0, 0}, {168, 168}));
        point.Add<TutItem>().tutUI = step;
        return point;
    };
    tutorial.formationPoint = boardPoint("ChangeMeelePositon", TutUI::ChangeMeelePositon);
    tutorial.chainPoint = boardPoint("MergeLineUI", TutUI::MergeLineUI);

    tutorial.handSke = ui::Figure(tutorial.blockRaycast->node(), "props/hand", "click", ui::Center(), Vec2(1));
    tutorial.hand = tutorial.handSke->node();
    tutorial.hand->name = "hand";
}
