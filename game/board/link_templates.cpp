/*
 * Assembles objects in code: a builder for the star, handed to the prefab registry, the line and
 * input components for a given root, and two mirrored side bars for a given HUD. The bars go
 * through SideBar, which nests a fill image in a background and gives a Gradien that image to
 * drive; the HUD then holds both Gradien components. AttachLinkInput and BuildSideBars do nothing
 * on null.
 */
#include "board/link_templates.h"

#include "board/draw_line.h"
#include "board/eliminate.h"
#include "board/gradien.h"
#include "board/star_item.h"
#include "engine/core/layer_mask.h"
#include "engine/core/prefab.h"
#include "engine/core/rect_transform.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "level_ui/static_ui_inside.h"

namespace {

constexpr float kLineWidth = 0.2f;
// Side bars in reference-canvas pixels, beside the board.
constexpr float kBarWidth = 40;
constexpr float kBarHeight = 900;
// Distance of the bar's centre from the HUD's edge: 34 less half the width of 40 leaves 14 pixels
// free.
constexpr float kBarInset = 34;
constexpr float kBarY = -80;

// A star with a short sparkling tail; on the UI layer, whose camera paints over the HUD, since
// stars fly from the board or the moves badge to the star counter.
eng::GameObject* BuildStarItem() {
    auto* go = eng::GameObject::Create("StarItem");
    go->layer = eng::LayerMask::UI;
    auto* look = go->AddComponent<eng::SpriteRenderer>("StarItem");
    look->SetSortingLayerName("Effect");
    look->sortingOrder = 10;
    auto* tail = go->AddComponent<eng::ParticleSystem>();
    tail->SetSprite("Trail_Star");
    tail->SetSortingLayerName("Effect");
    // One below the star, so the tail is painted behind it.
    tail->sortingOrder = 9;
    tail->loop = true;
    tail->burstCount = 0;
    // With a lifetime of 0.35 seconds, about ten sparks are alive at once.
    tail->rateOverTime = 30;
    tail->startLifetime = 0.35f;
    tail->startSpeedMin = 0.05f;
    tail->startSpeedMax = 0.4f;
    tail->startSize = 0.24f;
    tail->endSizeFactor = 0.2f;
    // StarItem flies off from its own Start, so a spawned star needs no further call.
    go->AddComponent<StarItem>();
    return go;
}

eng::Image* BarImage(eng::RectTransform* rt, const char* sprite) {
    auto* img = rt->gameObject->AddComponent<eng::Image>();
    img->sprite = sprite;
    img->type = eng::Image::Type::Sliced;
    img->raycastTarget = false;
    return img;
}

Gradien* SideBar(eng::Transform* parent, const char* name, bool left) {
    auto* bar = eng::GameObject::Create(name, parent, true)->rectTransform();
    bar->anchorMin = bar->anchorMax = {left ? 0.0f : 1.0f, 0.5f};
    bar->anchoredPosition = {left ? kBarInset : -kBarInset, kBarY};
    bar->sizeDelta = {kBarWidth, kBarHeight};
    BarImage(bar, "bar_side_bg");
    auto* fill = eng::GameObject::Create("Fill", bar, true)->rectTransform();
    fill->anchorMin = {0, 0};
    fill->anchorMax = {1, 1};
    // The anchors stretch the fill over the bar, so -8 leaves a rim of 4 pixels on each side: 32
    // by 892 inside 40 by 900.
    fill->sizeDelta = {-8, -8};
    eng::Image* img = BarImage(fill, "bar_side_fill");
    // Replaces the Sliced type set by BarImage, since a fill amount needs Filled.
    img->type = eng::Image::Type::Filled;
    img->fillMethod = eng::Image::FillMethod::Vertical;
    img->fillOrigin = eng::Image::Bottom;
    img->SetFillAmount(0);
    auto* gradien = bar->gameObject->AddComponent<Gradien>();
    gradien->image = img;
    return gradien;
}

}  // namespace

void RegisterLinkTemplates() { eng::PrefabRegistry::Register("StarItem", BuildStarItem); }

void AttachLinkInput(eng::GameObject* root) {
    if (!root) return;
    auto* line = root->AddComponent<eng::LineRenderer>();
    line->SetSortingLayerName("Line");
    line->SetWidth(kLineWidth);
    line->numCapVertices = 6;
    line->numCornerVertices = 4;
    line->useWorldSpace = true;
    root->AddComponent<DrawLine>()->lineRenderer = line;
    root->AddComponent<Eliminate>();
}

// Call once per HUD: another call creates a second pair and only overwrites the two fields.
void BuildSideBars(StaticUI_Inside* hud) {
    if (!hud) return;
    eng::Transform* parent = hud->transform();
    hud->leftJinDu = SideBar(parent, "LeftJinDu", true);
    hud->RightJinDu = SideBar(parent, "RightJinDu", false);
}
