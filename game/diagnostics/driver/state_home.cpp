// The home scene as the player sees it: the page in view, the bars' counters, the home page's
// labels and notices. The home is read through Global::Object::main and may be only partly built,
// so every link is checked.
#include "board/static_def.h"
#include "diagnostics/driver/state_sections.h"
#include "home/home_panel.h"
#include "home/main.h"
#include "home/main_ui.h"
#include "home/static_ui.h"
#include "profile/user_data.h"
#include "runtime/global.h"

using json = nlohmann::ordered_json;

namespace {

// Tests the whole parent chain through activeInHierarchy, so an object under a hidden panel does
// not show. A null object counts as hidden.
bool Showing(const eng::GameObject* object) { return object && object->activeInHierarchy(); }

// Lets an empty reference count as hidden, so callers may use the target once this has returned
// true.
template <class T>
bool Showing(const eng::Ref<T>& ref) {
    const T* c = ref.get();
    return c && Showing(c->gameObject);
}

// A missing or hidden label gives null, while a visible label without text gives an empty string.
// The visibility test must come first, as it also guards the access to the text.
json ShownText(const eng::Ref<eng::Text>& label) { return Showing(label) ? json(label->text) : json(nullptr); }

// The opening level itself is already unlocked: if it were 10, level 9 would read true and level
// 10 false. Without a profile the answer is null, not a guess.
json EventsLocked() {
    const UserData* user = Global::Config::userdata.get();
    if (!user) return nullptr;
    return user->curLevel < StaticUI::EVENTS_OPEN_LEVEL;
}

// Every key is written even without the bars, so the answer keeps its shape. For the notice, null
// means no bars to look at and false means that the bars exist but the notice is hidden.
void AddBars(json& out, const StaticUI* bars) {
    out["liveCountText"] = bars ? ShownText(bars->liveCountText) : nullptr;
    out["liveCountTime"] = bars ? ShownText(bars->liveCountTime) : nullptr;
    out["coinCountText"] = bars ? ShownText(bars->coinCountText) : nullptr;
    out["brushCountText"] = bars ? ShownText(bars->brushCountText) : nullptr;
    out["questNotice"] = bars ? json(Showing(bars->questNotice)) : json(nullptr);
}

void AddHomePage(json& out, const HomePanel* page) {
    out["curLevelTextl"] = page ? ShownText(page->curLevelTextl) : nullptr;
    out["LevelHardText"] = page ? ShownText(page->LevelHardText) : nullptr;
    out["noticeObj"] = page ? json(Showing(page->noticeObj.get())) : json(nullptr);
}

}  // namespace

namespace driver_state {

// Null only when there is no Main at all. Each part below it is tested on its own, so a half-built
// home still gives the values it has and null for the rest.
json Home() {
    const Main* main = Global::Object::main.get();
    if (!main) return nullptr;
    const MainUI* strip = main->mainUI.get();
    const eng::RectTransform* contant = strip ? strip->contant.get() : nullptr;
    json out = {
        {"curIndex", strip ? json(strip->curIndex) : json(nullptr)},
        {"contantX", contant ? json(contant->anchoredPosition.x) : json(nullptr)},
        {"eventsLocked", EventsLocked()},
        {"CAN_LOAD_BTN", StaticDef::CAN_LOAD_BTN},
        {"LOAD_FROM_GAME", StaticDef::LOAD_FROM_GAME},
    };
    AddBars(out, main->staticUI.get());
    AddHomePage(out, main->homePanel.get());
    return out;
}

}  // namespace driver_state
