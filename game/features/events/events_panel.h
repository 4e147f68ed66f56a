#pragma once
// The events page (page 4 of the home strip): the week's task rows, the bar of finished tasks,
// the time left, and the three chests that open at 4, 8 and 12 finished tasks. A closed chest
// shows what it holds until the next tap on the page.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/rect_transform.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class TaskItem;
class UserData;

class EventsPanel : public eng::Component, public eng::IPointerClickHandler {
public:
    static constexpr int CHESTS = 3;
    static constexpr int THRESHOLD[CHESTS] = {4, 8, 12};
    static constexpr float PULSE_SCALE = 1.1f;
    static constexpr float PULSE_SECONDS = 0.8f;
    static constexpr float SHINE_TURN_SECONDS = 6;
    static constexpr float PREVIEW_SECONDS = 0.5f;
    // What the page keeps above and below its list on the 1080-wide reference.
    static constexpr float LIST_MARGIN = 509 + 237.9448f + 227.3852f;

    eng::Ref<eng::Text> txtTime;
    eng::Ref<eng::Image> taskProcess;  // finished tasks / rows
    eng::Ref<eng::RectTransform> taskScroll;
    std::vector<eng::Ref<eng::RectTransform>> shineCircles;
    std::vector<eng::Ref<TaskItem>> taskList;
    std::vector<eng::Ref<eng::Button>> btnRewards;
    std::vector<eng::Ref<eng::Image>> btnImages;
    std::vector<eng::Ref<eng::RectTransform>> rewardTrans;
    std::vector<std::string> rewardSprites;  // 2k the chest k+1 not yet taken, 2k+1 taken
    bool isRewardOpen = false;
    int mainUIPanelIndex = 4;

    void Init();
    void Show() { Init(); }
    void InitTask();
    void InitButton();
    void UpdateRewardSprites();
    void UpdateProcess();
    void UpdateRewardState();
    void UpdateTime(int day, int hour);
    void ResetUI();
    void ShowCompelte();

    void OnPointerClick(eng::PointerEventData& data) override;
    void Update() override;

    // "6d 05h".
    static std::string TimeText(int day, int hour);
    // The list's height on a screen of this size, in reference units.
    static float ListHeight(eng::Vector2 screen);
    // Chest k (1 to 3) is open: enough tasks finished and not taken yet.
    static bool IsOpen(const UserData& user, int process, int k);
    static bool IsTaken(const UserData& user, int k);

private:
    void ChestClick(int k);
    void SetChestsTakeTaps(bool on);
    void Pulse(int i, bool open);
    float ProcessShare() const;
    int lastPage_ = -1;  // the strip's page last frame, to see this page come into view
};
