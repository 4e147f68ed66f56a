#pragma once
// One row of the events page's task list: the task's name, its count on a bar, the mark once it
// is done, and the button that finishes it for a rewarded ad.
#include "engine/core/component.h"
#include "engine/core/rect_transform.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "profile/game_task.h"

class TaskItem : public eng::Component {
public:
    static constexpr float MARK_POP_SCALE = 1.5f;
    static constexpr float MARK_POP_SECONDS = 1.0f;

    eng::Ref<eng::Text> txtProcess;
    eng::Ref<eng::Text> txtName;
    eng::Ref<eng::Image> imageProcess;
    eng::Ref<eng::RectTransform> imagedui;  // the completion mark
    eng::Ref<eng::Button> btnAds;
    int index = 0;  // the task of the list this row shows

    void InitItem(const GameTask& task);
    // Reveals the mark of a finished task the player has not seen yet, once, and saves that.
    void ShowComplete(GameTask& task);

    // How full the row's bar is: a share of the target, a finished task full.
    static float Fill(const GameTask& task);

private:
    void WatchAd();
    // The ad's reward, read from the shared list when it comes: the row may be gone by then.
    static void AdReward(eng::Ref<TaskItem> row, int index);
    void ShowDone(const GameTask& task);
};
