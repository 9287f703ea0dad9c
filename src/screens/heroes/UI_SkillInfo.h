#pragma once

#include "core/Prelude.h"

/// One line about a move: its icon, a caption and its name, greyed while the move is locked.
class UI_SkillInfo : public Component {
public:
    void SetData(const Sprite* sprite, std::string_view id, std::string_view name, bool unlocked);

    Ref<Image> icon;
    Color lockColor = Color::Hex(0x55516e);
    Ref<Label> txtID;
    Ref<Label> txtName;
    Ref<Node> objLock;
};
