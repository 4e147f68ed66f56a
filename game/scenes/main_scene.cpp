#include "scenes/main_scene.h"

#include <string>

#include "engine/core/game_object.h"
#include "home/temp_home.h"
#include "runtime/event_center.h"
#include "runtime/music_mgr.h"
#include "runtime/pool_mgr.h"
#include "runtime/res_mgr.h"
#include "startup/loader_root.h"
#include "ui/ui_kit.h"

using eng::Color;
using eng::RectTransform;
using eng::Transform;

namespace {

const Color kInk = Color::Bytes(80, 40, 120);

eng::Text* Counter(const char* name, Transform* canvas, float x, const char* icon) {
    RectTransform* pill = UiKit::Box(name, canvas, {0.5f, 1}, {x, -120}, {330, 110});
    UiKit::Picture(pill, "counter_pill", true);
    RectTransform* iconRt = UiKit::Box("Icon", pill, {0, 0.5f}, {40, 4}, {130, 130});
    UiKit::Stretched(iconRt, icon);
    RectTransform* value = UiKit::Box("Value", pill, {0.5f, 0.5f}, {40, 0}, {220, 100});
    return UiKit::Label(value, "0", 58, Color::white(), kInk);
}

void BuildLevelCard(Transform* canvas, TempHome* home) {
    RectTransform* card = UiKit::Box("LevelCard", canvas, {0.5f, 0.5f}, {0, -60}, {760, 520});
    UiKit::Picture(card, "panel_bg", true);
    RectTransform* ribbon = UiKit::Box("Ribbon", card, {0.5f, 1}, {0, 0}, {640, 150});
    UiKit::Picture(ribbon, "panel_ribbon", true);
    UiKit::Label(ribbon, "Next level", 54, Color::white(), Color::Bytes(150, 40, 60));
    RectTransform* level = UiKit::Box("Level", card, {0.5f, 0.5f}, {0, 40}, {700, 160});
    home->levelText = UiKit::Label(level, "Level 1", 104, Color::Bytes(255, 210, 60), kInk);
    eng::Button* play =
        UiKit::CaptionButton("PlayBtn", card, {30, -150}, {520, 170}, "btn_green", "Play",
                            {.outline = Color::Bytes(30, 94, 12), .fontSize = 62});
    RectTransform* icon = UiKit::Box("Icon", play->transform(), {0, 0.5f}, {90, 4}, {110, 110});
    UiKit::Stretched(icon, "icon_play");
    home->playBtn = play;
}

void BuildNoLivesTip(Transform* canvas, TempHome* home) {
    RectTransform* tip = UiKit::Box("NoLivesTip", canvas, {0.5f, 0.5f}, {0, -420}, {760, 110});
    UiKit::Picture(tip, "counter_pill", true);
    UiKit::Label(tip, "No lives left - wait for a new one", 44, Color::white(), kInk);
    tip->gameObject->SetActive(false);
    home->noLivesTip = tip->gameObject;
}

void BuildScreen(TempHome* home) {
    RectTransform* canvas = UiKit::Canvas("Canvas", nullptr, 0);
    UiKit::Stretched(UiKit::Stretch("Background", canvas), "bg_home");
    RectTransform* logo = UiKit::Box("Logo", canvas, {0.5f, 1}, {0, -480}, {720, 360});
    UiKit::Stretched(logo, "logo");
    home->liveText = Counter("Lives", canvas, -220, "heart");
    home->coinText = Counter("Coins", canvas, 220, "coin");
    BuildLevelCard(canvas, home);
    BuildNoLivesTip(canvas, home);
}

}  // namespace

void MainScene::Build(eng::Scene&) {
    LoaderRoot::Build();  // kept only when the home scene is the first one loaded
    auto* root = eng::GameObject::Create("HomeRoot");
    root->AddComponent<PoolMgr>();
    root->AddComponent<ResMgr>();
    root->AddComponent<EventCenter>();
    root->AddComponent<MusicMgr>();
    BuildScreen(root->AddComponent<TempHome>());
}
