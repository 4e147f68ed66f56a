#include "features/settings/setting_panel_out.h"

#include "engine/core/game_object.h"
#include "features/settings/frame_grow.h"
#include "level_ui/setting_panel_item.h"
#include "ui/button_feedback.h"

void SettingPanel_Out::Show() {
    MarkShown();
    gameObject->SetActive(true);
    GrowFrame(frame.get(), dua);
    ButtonFeedback::Bind(closeBtn.get(), [this] { Close(); });
    for (auto& item : itemList)
        if (item) item->Show();
}

void SettingPanel_Out::Close() {
    if (!isShown()) return;
    ButtonFeedback::Tap();
    // Nothing to write: each switch wrote the profile when it changed.
    Hide();
}
