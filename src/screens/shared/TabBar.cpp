/*
 * Each button plays its click and then reports its own position in `buttons`; pressing changes no
 * sprite, so a listener has to call `Select`.
 */
#include "screens/shared/TabBar.h"

#include "content/AudioAssistant.h"
#include "engine/ui/Button.h"

void TabBar::OnCreate() {
    for (int index = 0; const Ref<Button> button : buttons) {
        button->onClick.AddListener(this, [this, index] {
            AudioAssistant::PlaySound("BtnClick");
            onPressed.Invoke(index);
        });
        ++index;
    }
}

void TabBar::Select(int index) {
    for (int other = 0; const Ref<Button> button : buttons) {
        button->image->sprite = other++ == index ? activeBtn : inactiveBtn;
    }
}
