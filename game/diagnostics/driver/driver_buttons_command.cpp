// "buttons": every UI control a tap could reach now, so a script can play the interface without
// knowing its layout: the active click and press handlers (a panel that goes on at a tap anywhere
// takes presses) whose screen box centre lies on the screen and whose tap there the event system
// would hand to them (nothing drawn over them takes it).
#include <algorithm>
#include <vector>

#include "diagnostics/driver/driver.h"
#include "diagnostics/driver/driver_args.h"
#include "diagnostics/driver/object_finder.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/execute_events.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_system.h"

using json = nlohmann::ordered_json;

namespace {

void CollectClickable(eng::GameObject* go, std::vector<eng::GameObject*>& out) {
    if (!go->activeInHierarchy()) return;
    if (eng::ExecuteEvents::HasHandler<eng::IPointerClickHandler>(go) ||
        eng::ExecuteEvents::HasHandler<eng::IPointerDownHandler>(go))
        out.push_back(go);
    for (eng::Transform* child : go->transform()->children()) CollectClickable(child->gameObject, out);
}

bool Interactable(const eng::GameObject& go) {
    for (const eng::Selectable* s : go.GetComponents<eng::Selectable>())
        if (!s->IsInteractable()) return false;
    return true;
}

}  // namespace

json Driver::Buttons(const DriverArgs&) {
    DriverSession& s = Session();
    eng::Engine& engine = s.engine();
    const eng::UISystem* ui = engine.FindSystem<eng::UISystem>();
    std::vector<eng::GameObject*> found;
    std::vector<eng::GameObject*> roots = engine.RootObjects(&engine.activeScene());
    for (eng::GameObject* go : engine.RootObjects(&engine.persistentScene())) roots.push_back(go);
    for (eng::GameObject* root : roots) CollectClickable(root, found);
    json out = json::array();
    const eng::Vector2 size = engine.screenSize;
    for (eng::GameObject* go : found) {
        const eng::RectTransform* rt = go->rectTransform();
        if (!ui || !rt || !Interactable(*go)) continue;
        eng::Rect box = eng::RectTransformUtility::GetScreenRect(rt);
        eng::Vector2 at{box.x + box.width / 2, box.y + box.height / 2};
        if (at.x < 0 || at.y < 0 || at.x > size.x || at.y > size.y) continue;
        eng::GameObject* hit = ui->Raycast(at);
        if (eng::ExecuteEvents::GetEventHandler<eng::IPointerClickHandler>(hit) != go &&
            eng::ExecuteEvents::GetEventHandler<eng::IPointerDownHandler>(hit) != go)
            continue;
        out.push_back({{"path", ObjectFinder::PathOf(go)}, {"screen", {at.x, at.y}}});
    }
    return {{"buttons", out}};
}
