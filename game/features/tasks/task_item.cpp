/*
 * Draws one task of the shared list and lets a rewarded ad finish it. InitItem paints the row and
 * binds the button, and ShowComplete then reveals a mark that InitItem held back. After an ad,
 * AdReward changes the shared task first, then this row, then the page's progress.
 */
#include "features/tasks/task_item.h"

#include <algorithm>
#include <string>

#include "ads/base_ads_manager.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/tween/tweens.h"
#include "features/events/events_panel.h"
#include "features/tasks/task_manager.h"
#include "home/main.h"
#include "runtime/global.h"
#include "ui/button_feedback.h"

namespace {

void SetActive(const eng::Ref<eng::RectTransform>& t, bool on) {
    if (t) t->gameObject->SetActive(on);
}

}  // namespace

float TaskItem::Fill(const GameTask& task) {
    if (task.isComplete) return 1;
    if (task.needNum <= 0) return 0;
    // A count of 30 out of 50 fills 0.6 of the bar; the cast keeps the division from truncating to
    // 0.
    return std::clamp(static_cast<float>(task.nowNum) / static_cast<float>(task.needNum), 0.f, 1.f);
}

void TaskItem::InitItem(const GameTask& task) {
    // An ad can finish a task at 12 of 50 without touching nowNum, so a finished task shows its
    // target, 50/50.
    const int shown = task.isComplete ? task.needNum : task.nowNum;
    if (txtProcess) txtProcess->text = std::to_string(shown) + "/" + std::to_string(task.needNum);
    if (imageProcess) imageProcess->SetFillAmount(Fill(task));
    // A mark the player has not seen stays hidden here, for ShowComplete to reveal.
    SetActive(imagedui, task.isComplete && !task.isFirstEnter);
    if (btnAds) btnAds->gameObject->SetActive(!task.isComplete);
    if (txtName) txtName->text = task.eventName;
    ButtonFeedback::Bind(btnAds.get(), [this] { WatchAd(); });
}

void TaskItem::ShowComplete(GameTask& task) {
    SetActive(imagedui, task.isComplete);
    // An open task keeps its flag, so its mark is still news when it is finished later.
    if (!task.isComplete || !task.isFirstEnter) return;
    task.isFirstEnter = false;
    TaskManager::Instance()->WriteData();
    if (eng::RectTransform* mark = imagedui.get()) {
        // A pop still running would fight the new one over the scale.
        eng::Tweens::Kill(mark);
        mark->SetLocalScale({MARK_POP_SCALE, MARK_POP_SCALE, 1});
        eng::DOScale(mark, 1.f, MARK_POP_SECONDS);
    }
}

void TaskItem::WatchAd() {
    ButtonFeedback::Press(btnAds.get());
    BaseAdsManager* ads = BaseAdsManager::INSTANCE.get();
    if (!ads) return;
    ads->ShowRewardAds(BaseAdsManager::RewardType::GetTask,
                       [row = eng::Ref<TaskItem>(this), i = index] { AdReward(row, i); });
}

void TaskItem::AdReward(eng::Ref<TaskItem> row, int index) {
    TaskManager* tasks = TaskManager::Instance();
    // The task is completed before the row is tested, so the reward counts even if the row was
    // destroyed during the ad.
    tasks->CompleteByAd(index);
    GameTask* task = tasks->Task(index);
    if (!task || !row) return;
    row->ShowDone(*task);
    row->ShowComplete(*task);
    Main* main = Global::Object::main.get();
    if (main && main->eventsPanel) main->eventsPanel->UpdateProcess();
}

// Leaves the mark alone; ShowComplete handles it next, while isFirstEnter is still set.
void TaskItem::ShowDone(const GameTask& task) {
    if (txtProcess) txtProcess->text = std::to_string(task.needNum) + "/" + std::to_string(task.needNum);
    if (imageProcess) imageProcess->SetFillAmount(1);
    if (btnAds) btnAds->gameObject->SetActive(false);
}
