/*
 * Shows the progress held by TaskManager and the reward flags held by UserData, and answers taps
 * on the chests. Init refreshes the rows, buttons, chests and list height, while UpdateProcess
 * touches only the bar and the chests' pulse. Update watches the strip's page number to notice
 * when this page comes into view. An open preview turns off the chests' taps, so the next tap
 * reaches the page itself and closes it.
 */
#include "features/events/events_panel.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/tween/tweens.h"
#include "features/tasks/task_collect_panel.h"
#include "features/tasks/task_item.h"
#include "features/tasks/task_manager.h"
#include "home/main.h"
#include "home/main_ui.h"
#include "home/static_ui.h"
#include "profile/user_data.h"
#include "runtime/global.h"
#include "ui/button_feedback.h"
#include "ui/ui_kit.h"

namespace {

UserData* Profile() {
    return Global::Config::userdata.get();
}
Main* Home() {
    return Global::Object::main.get();
}

}  // namespace

bool EventsPanel::IsTaken(const UserData& user, int k) {
    switch (k) {
        case 1:
            return user.isGetTask1Reward;
        case 2:
            return user.isGetTask2Reward;
        case 3:
            return user.isGetTask3Reward;
        default:
            // A number that is no chest counts as taken, so it is never offered.
            return true;
    }
}

bool EventsPanel::IsOpen(const UserData& user, int process, int k) {
    // The range is checked before THRESHOLD is indexed. Chest 2, for example, needs a process of 8
    // or more.
    return k >= 1 && k <= CHESTS && process >= THRESHOLD[k - 1] && !IsTaken(user, k);
}

std::string EventsPanel::TimeText(int day, int hour) {
    return fmt::format("{}d {:02}h", day, hour);
}

float EventsPanel::ListHeight(eng::Vector2 screen) {
    if (screen.x <= 0 || screen.y <= 0) return 0;
    // Scales the screen height to the reference width, then takes off the margin of 974.33. With a
    // reference 1080 wide, a 720 x 1600 screen becomes 2400 high and leaves 1425.67; a very short
    // screen gives 0, not a negative height.
    return std::max(0.f, UiKit::kReference.x / screen.x * screen.y - LIST_MARGIN);
}

void EventsPanel::Init() {
    mainUIPanelIndex = 4;
    InitTask();
    InitButton();
    UpdateRewardSprites();
    if (taskScroll) {
        eng::Engine* engine = eng::Engine::current();
        eng::Vector2 screen = engine ? engine->screenSize : UiKit::kReference;
        taskScroll->sizeDelta = {taskScroll->sizeDelta.x, ListHeight(screen)};
    }
    const Main* main = Home();
    // Starting from the current page means Update sees an arrival only after the strip has been
    // elsewhere.
    lastPage_ = main && main->mainUI ? main->mainUI->curIndex : -1;
}

float EventsPanel::ProcessShare() const {
    // Avoids dividing by zero when there are no rows. Otherwise 6 finished of 12 rows gives 0.5,
    // and the clamp holds the bar at full if the count exceeds the rows.
    if (taskList.empty()) return 0;
    return std::clamp(
        static_cast<float>(TaskManager::Instance()->process) / static_cast<float>(taskList.size()), 0.f, 1.f);
}

void EventsPanel::InitTask() {
    TaskManager* tasks = TaskManager::Instance();
    for (size_t i = 0; i < taskList.size(); ++i) {
        TaskItem* row = taskList[i].get();
        const GameTask* task = tasks->Task(static_cast<int>(i));
        if (!row) continue;
        // A row without a task at its index is hidden, so it cannot show old contents.
        row->gameObject->SetActive(task != nullptr);
        if (!task) continue;
        row->index = static_cast<int>(i);
        row->InitItem(*task);
    }
    if (taskProcess) taskProcess->SetFillAmount(ProcessShare());
}

void EventsPanel::InitButton() {
    for (size_t i = 0; i < btnRewards.size(); ++i) {
        // Lists count from 0 and chests from 1; k is captured by value because it is gone after
        // the loop.
        const int k = static_cast<int>(i) + 1;
        ButtonFeedback::Bind(btnRewards[i].get(), [this, k] { ChestClick(k); });
    }
}

void EventsPanel::UpdateRewardSprites() {
    const UserData* user = Profile();
    for (size_t i = 0; i < btnImages.size() && user; ++i) {
        // For the second chest, i = 1 gives sprite 2 while untaken and 3 once taken. Without a
        // profile the sprites stay as they are.
        size_t sprite = 2 * i + (IsTaken(*user, static_cast<int>(i) + 1) ? 1 : 0);
        if (btnImages[i] && sprite < rewardSprites.size()) btnImages[i]->sprite = rewardSprites[sprite];
    }
    UpdateRewardState();
}

void EventsPanel::UpdateProcess() {
    if (taskProcess) taskProcess->SetFillAmount(ProcessShare());
    UpdateRewardState();
}

void EventsPanel::UpdateRewardState() {
    const UserData* user = Profile();
    const int process = TaskManager::Instance()->process;
    for (int i = 0; i < CHESTS; ++i) Pulse(i, user && IsOpen(*user, process, i + 1));
}

void EventsPanel::Pulse(int i, bool open) {
    const size_t at = static_cast<size_t>(i);
    eng::Transform* chest = at < btnImages.size() && btnImages[at] ? btnImages[at]->transform() : nullptr;
    eng::RectTransform* shine = at < shineCircles.size() ? shineCircles[at].get() : nullptr;
    if (chest) {
        // This runs on every refresh, so the old endless tween must go before a new one starts.
        // The scale is reset because the tween may have been stopped halfway, and the new one
        // should swing between 1 and 1.1.
        eng::Tweens::Kill(chest);
        chest->SetLocalScale({1, 1, 1});
        if (open)
            eng::DOScale(chest, PULSE_SCALE, PULSE_SECONDS)
                .SetEase(eng::Ease::Linear)
                .SetLoops(-1, eng::LoopType::Yoyo);
    }
    if (!shine) return;
    eng::Tweens::Kill(shine);
    shine->gameObject->SetActive(open);
    if (!open) return;
    // 0 and -360 degrees are the same pose, so each restart of the turn shows no jump.
    shine->SetLocalEulerAngles({0, 0, 0});
    eng::DOLocalRotate(shine, {0, 0, -360}, SHINE_TURN_SECONDS)
        .SetEase(eng::Ease::Linear)
        .SetLoops(-1, eng::LoopType::Restart);
}

void EventsPanel::UpdateTime(int day, int hour) {
    if (txtTime) txtTime->text = TimeText(day, hour);
}

void EventsPanel::ResetUI() {
    InitTask();
    InitButton();
    UpdateRewardSprites();
}

void EventsPanel::ShowCompelte() {
    Main* main = Home();
    if (main && main->staticUI) main->staticUI->HideNotice();
    TaskManager* tasks = TaskManager::Instance();
    for (size_t i = 0; i < taskList.size(); ++i)
        if (GameTask* task = tasks->Task(static_cast<int>(i)); task && taskList[i])
            taskList[i]->ShowComplete(*task);
}

void EventsPanel::Update() {
    // Whichever way the strip got here (a tab, a swipe, a counter), arriving shows what is new.
    const Main* main = Home();
    const int page = main && main->mainUI ? main->mainUI->curIndex : -1;
    // True only on the frame the page changes to this one, so staying here does not repeat the
    // call.
    if (page == mainUIPanelIndex && lastPage_ != mainUIPanelIndex) ShowCompelte();
    lastPage_ = page;
}

void EventsPanel::ChestClick(int k) {
    const UserData* user = Profile();
    if (!user || k < 1 || k > CHESTS) return;
    // The press feedback comes before the taken check, so a chest already taken still reacts to a
    // tap.
    ButtonFeedback::Press(btnRewards[static_cast<size_t>(k - 1)].get());
    if (IsTaken(*user, k)) return;
    Main* main = Home();
    if (IsOpen(*user, TaskManager::Instance()->process, k)) {
        if (main && main->taskCollectPanel) main->taskCollectPanel->Show(k);
        return;
    }
    const size_t at = static_cast<size_t>(k - 1);
    // Only one preview can be up at a time.
    if (isRewardOpen || at >= rewardTrans.size() || !rewardTrans[at]) return;
    eng::RectTransform* preview = rewardTrans[at].get();
    preview->gameObject->SetActive(true);
    eng::Tweens::Kill(preview);
    preview->SetLocalScale({0, 0, 1});
    eng::DOScale(preview, 1.f, PREVIEW_SECONDS).SetEase(eng::Ease::OutBack);
    isRewardOpen = true;
    // With the images no longer catching taps, even a tap on a chest goes to the page and closes
    // the preview.
    SetChestsTakeTaps(false);
}

void EventsPanel::OnPointerClick(eng::PointerEventData& /*data*/) {
    if (!isRewardOpen) return;
    for (const auto& preview : rewardTrans)
        if (preview) preview->gameObject->SetActive(false);
    SetChestsTakeTaps(true);
    isRewardOpen = false;
}

void EventsPanel::SetChestsTakeTaps(bool on) {
    for (const auto& image : btnImages)
        if (image) image->raycastTarget = on;
}
