#pragma once
// One settings switch (0 music, 1 sound effects, 2 vibration): the on button turns it off, the off
// button turns it on; the change takes effect and is written to the profile at once.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"

class SettingPanelItem : public eng::Component {
public:
    int index = 0;
    eng::Ref<eng::Button> selectBtn;
    eng::Ref<eng::Button> unSelectBtn;

    void Show();
    void ButtonEvent();
    void Init();
    void ShowBtn(bool isOn);

private:
    void Switch(bool on, eng::Button* pressed);
};
