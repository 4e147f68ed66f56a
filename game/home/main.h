#pragma once
// The home scene's root: it registers as Global::Object::main, holds every home panel by name,
// loads the profile at start and shows the panels (or starts level 1 on the very first start).
#include "engine/core/component.h"
#include "engine/core/ref.h"

class StaticUI;
class MainUI;
class HomePanel;
class RoomPanel;
class EventsPanel;
class ShopPanel;
class LackLivesPanel;
class SettingPanel_Out;
class QuitGamePanel_Out;
class DiningRoomPanel;
class LackBrushPanel;
class RankPanel;
class FurniturePanel;
class AddLivesPanel;
class RewardPanel;
class TaskCollectPanel;
class PiggyBankPanel;
class PiggyRewardPanel;

class Main : public eng::Component {
public:
    static constexpr const char* FIRST_ENTER_KEY = "isFirstEnter";

    eng::Ref<StaticUI> staticUI;
    eng::Ref<MainUI> mainUI;
    eng::Ref<HomePanel> homePanel;
    eng::Ref<RoomPanel> roomPanel;  // the pages and panels of later features stay empty until built
    eng::Ref<EventsPanel> eventsPanel;
    eng::Ref<ShopPanel> shopPanel;
    eng::Ref<LackLivesPanel> lackLivesPanel;
    eng::Ref<SettingPanel_Out> settingPanelOut;
    eng::Ref<QuitGamePanel_Out> quitGamePanelOut;
    eng::Ref<DiningRoomPanel> diningRoomRanel;
    eng::Ref<LackBrushPanel> lackBrushPanel;
    eng::Ref<RankPanel> rankPanel;
    eng::Ref<FurniturePanel> furniturePanel;
    eng::Ref<AddLivesPanel> addLivesPanel;
    eng::Ref<RewardPanel> rewardPanel;
    eng::Ref<TaskCollectPanel> taskCollectPanel;
    eng::Ref<PiggyBankPanel> piggyBankPanel;
    eng::Ref<PiggyRewardPanel> piggyRewardPanel;

    void Awake() override;
    void Start() override;
    void OnApplicationFocus(bool hasFocus) override;

    // The win panel's load callback: the panels, shown with the after-win shows.
    void Show();

private:
    void ShowPanels();
};
