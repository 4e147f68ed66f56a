#include "scenes/main_scene.h"

#include <string>

#include "engine/core/game_object.h"
#include "home/temp_home.h"
#include "runtime/event_center.h"
#include "runtime/music_mgr.h"
#include "runtime/pool_mgr.h"
#include "runtime/res_mgr.h"
#include "startup/loader_root.h"
#include "startup/ui_build.h"

using eng::Color;
using eng::RectTransform;
using eng::Transform;

namespace {

const Color kInk = Color::Bytes(80, 40, 120);

eng::Text* Counter(const char* name, Transform* canvas, float x, const char* icon) {
    RectTransform* pill = UiBuild::Rect(name, canvas, {0.5f, 1}, {x, -120}, {330, 110});
    UiBuild::Picture(pill, "counter_pill", true)->raycastTarget = false;
    RectTransform* iconRt = UiBuild::Rect("Icon", pill, {0, 0.5f}, {40, 4}, {130, 130});
    UiBuild::Picture(iconRt, icon)->raycastTarget = false;
    RectTransform* value = UiBuild::Rect("Value", pill, {0.5f, 0.5f}, {40, 0}, {220, 100});
    return UiBuild::Label(value, "0", 58, Color::white(), kInk);
}

void BuildLevelCard(Transform* canvas, TempHome* home) {
    RectTransform* card = UiBuild::Rect("LevelCard", canvas, {0.5f, 0.5f}, {0, -60}, {760, 520});
    UiBuild::Picture(card, "panel_bg", true)->raycastTarget = false;
    RectTransform* ribbon = UiBuild::Rect("Ribbon", card, {0.5f, 1}, {0, 0}, {640, 150});
    UiBuild::Picture(ribbon, "panel_ribbon", true)->raycastTarget = false;
    UiBuild::Label(ribbon, "Next level", 54, Color::white(), Color::Bytes(150, 40, 60));
    RectTransform* level = UiBuild::Rect("Level", card, {0.5f, 0.5f}, {0, 40}, {700, 160});
    home->levelText = UiBuild::Label(level, "Level 1", 104, Color::Bytes(255, 210, 60), kInk);
    eng::Button* play =
        UiBuild::CaptionButton("PlayBtn", card, {30, -150}, {520, 170}, "btn_green", "Play", Color::Bytes(30, 94, 12));
    RectTransform* icon = UiBuild::Rect("Icon", play->transform(), {0, 0.5f}, {90, 4}, {110, 110});
    UiBuild::Picture(icon, "icon_play")->raycastTarget = false;
    home->playBtn = play;
}

void BuildNoLivesTip(Transform* canvas, TempHome* home) {
    RectTransform* tip = UiBuild::Rect("NoLivesTip", canvas, {0.5f, 0.5f}, {0, -420}, {760, 110});
    UiBuild::Picture(tip, "counter_pill", true)->raycastTarget = false;
    UiBuild::Label(tip, "No lives left - wait for a new one", 44, Color::white(), kInk);
    tip->gameObject->SetActive(false);
    home->noLivesTip = tip->gameObject;
}

void BuildScreen(TempHome* home) {
    RectTransform* canvas = UiBuild::Canvas("Canvas", nullptr, 0);
    UiBuild::Picture(UiBuild::Stretch("Background", canvas), "bg_home")->raycastTarget = false;
    RectTransform* logo = UiBuild::Rect("Logo", canvas, {0.5f, 1}, {0, -480}, {720, 360});
    UiBuild::Picture(logo, "logo")->raycastTarget = false;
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
