#pragma once

#include "core/Prelude.h"
#include "engine/render/Camera.h"

class BattleManager;
class BattleScene;

// What the layouts of the two battle scenes share.
namespace parts {

inline constexpr Vec2 MainButton{320, 190};
inline constexpr Vec2 SmallButton{120, 126};

Camera& BuildCamera(Node& parent, const char* name, Camera::Role role, Vec2 lookAt);
/// The trash target and its figure, below the manager's node.
void BuildTrash(BattleManager& battle);
/// The two purchase buttons in a row at `height` above the bottom, and the two offers in the row above them.
void BuildShop(BattleScene& scene, Node& parent, float height);
/// The row of small buttons under the top bar, `top` design pixels from the top.
Node& MenuRow(Node& parent, float top);
/// The same buttons in a column "Left" and a column "Right", each down from `top` in the middle of a margin that
/// begins `margin` design pixels from the middle of the screen.
Node& MenuColumns(Node& parent, float top, float margin);
/// One button of that row or column, with the icon `ui/icons/ICON`.
engine::Button& MenuEntry(Node& row, const char* name, const char* icon);
/// The gift's carriers and its box, which come down in that place.
void BuildGift(BattleScene& scene, Node& parent, const Anchoring& place);
/// In a build with the debug tools, the cheat button, hidden, in the place of the settings button, which it stands in
/// for while the interface is hidden. Elsewhere `btnCheat` stays null.
void BuildCheatButton(BattleScene& scene, Node& parent);

}  // namespace parts
