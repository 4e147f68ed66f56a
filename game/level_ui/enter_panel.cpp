#include "level_ui/enter_panel.h"

#include "level_ui/static_ui_inside.h"

void EnterPanel::Show(int i) {
    if (StaticUI_Inside* hud = StaticUI_Inside::Current()) hud->Show(i);
}
