// What the player sees of the interface: the panels up and the HUD's texts.
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "diagnostics/driver/state_sections.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "ui/panel.h"
#include "level_ui/static_ui_inside.h"

using json = nlohmann::ordered_json;

namespace {

std::string ClassName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, so the pointer frees it with std::free. If
    // demangling fails, the raw type name is returned instead.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? name.get() : type.name();
}


json TextOf(const eng::Ref<eng::Text>& text) {
    if (const eng::Text* t = text.get()) return t->text;
    return nullptr;
}

// Keeps one entry per item, null where the item or its text is gone, so positions in the array
// still match the HUD's.
json GoalTexts(const std::vector<eng::Ref<BallShowItem>>& items) {
    json out = json::array();
    for (const auto& item : items) out.push_back(item ? TextOf(item->uiBallNum) : json(nullptr));
    return out;
}

}  // namespace

namespace driver_state {

json Panels(eng::Engine&) {
    json out = json::array();
    // A panel that has lost its game object is skipped before isShown is asked.
    for (const Panel* panel : Panel::Live())
        if (panel->gameObject && panel->isShown()) out.push_back(ClassName(typeid(*panel)));
    return out;
}

// Without a HUD the whole answer is null; with one, a missing text makes only its own field null.
json Labels() {
    const StaticUI_Inside* hud = StaticUI_Inside::Current();
    if (!hud) return nullptr;
    json props = json::array();
    for (const auto& item : hud->propItems()) props.push_back(item ? TextOf(item->txtNum) : json(nullptr));
    return {
        {"moveNum", TextOf(hud->moveNum)},
        {"coinText", TextOf(hud->coinText)},
        {"tutorialText", TextOf(hud->tutorialText)},
        {"text", TextOf(hud->text)},
        {"uiBalls", GoalTexts(hud->uiBalls)},
        {"uiBalls2", GoalTexts(hud->uiBalls2)},
        {"props", props},
    };
}

}  // namespace driver_state
