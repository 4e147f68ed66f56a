#pragma once
// The level scene's registry of panels, reached as Global::Object::battleMain.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "level_ui/continue_panel.h"
#include "level_ui/enter_panel.h"
#include "level_ui/fail_panel.h"
#include "level_ui/guide_panel.h"
#include "level_ui/lack_moves_panel.h"
#include "level_ui/prop_description_panel.h"
#include "level_ui/quit_level.h"
#include "level_ui/setting_panel_inside.h"
#include "level_ui/static_ui_inside.h"
#include "level_ui/win_panel.h"

class LackBrushPanel;  // a home-scene panel; the level scene keeps the slot but never uses it

class BattleMain : public eng::Component {
public:
    eng::Ref<ContinuePanel> continuePanel;
    eng::Ref<EnterPanel> enterPanel;
    eng::Ref<FailPanel> failPanel;
    eng::Ref<LackBrushPanel> lackBrushPanel;
    eng::Ref<LackMovesPanel> lackMovesPanel;
    eng::Ref<PropDescriptionPanel> propDescriptionPanel;
    eng::Ref<SettingPanel_inside> settingPanelInside;
    eng::Ref<StaticUI_Inside> staticUIInside;
    eng::Ref<WinPanel> winPanel;
    eng::Ref<QuitLevel> quitLevel;
    eng::Ref<GuidePanel> guidePanel;

    void Awake() override;
    void OnApplicationFocus(bool focused) override;
};
