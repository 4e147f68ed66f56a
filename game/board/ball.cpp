#include "board/ball.h"

#include <array>

#include "board/ball_manager.h"
#include "board/static_def.h"
#include "engine/core/layer_mask.h"
#include "engine/tween/tweens.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/render/sprite_renderer.h"
#include "level/game_manager.h"
#include "level_ui/static_ui_inside.h"
#include "runtime/music_mgr.h"
#include "runtime/pool_mgr.h"

void Ball::Awake() { animator = GetComponent<eng::Animator>(); }

void Ball::LateUpdate() { FadeAtTopEdge(); }

void Ball::FadeAtTopEdge() {
    BallManager* board = BallManager::Instance();
    // Only balls standing in the grid; a collected pearl flies over everything.
    if (!board || board->BallAt(rowIndex, columIndex) != this) return;
    constexpr float kCell = 0.8f;
    float top = 0.5f * kCell * static_cast<float>(StaticDef::ROW_COUNT);
    float bottomOfBall = transform()->localPosition().y - 0.5f * kCell;
    float alpha = eng::Math::Clamp01((top - bottomOfBall) / kCell);
    if (alpha == shownAlpha_) return;
    // The ball's picture and its colour symbol alike.
    for (eng::SpriteRenderer* look : gameObject->GetComponentsInChildren<eng::SpriteRenderer>())
        look->color = look->color.WithAlpha(alpha);
    shownAlpha_ = alpha;
}

eng::Vector2 Ball::ArrayIndex() const { return {static_cast<float>(rowIndex), static_cast<float>(columIndex)}; }

void Ball::UpdateGridValue(int row, int column) {
    rowIndex = row;
    columIndex = column;
}

void Ball::UpdatePosition(int row, int column, bool tweened) {
    UpdateGridValue(row, column);
    targetPos = StaticDef::CellPosition(row, column);
    if (!tweened) {
        transform()->SetLocalPosition(targetPos);
        return;
    }
    eng::Tweens::Kill(transform());
    eng::DOLocalMove(transform(), targetPos, 0.3f);
}

void Ball::ChangeSelect(bool isChoose) {
    if (eng::Animator* a = animator.get()) a->SetBool("isChoose", isChoose);
    if (!isChoose) RemoveFrame();
}

const char* Ball::FramePath(EColor_Type kind) {
    static constexpr std::array<const char*, 6> paths{"Frame/Frame_Blue",   "Frame/Frame_Green",
                                                      "Frame/Frame_Orange", "Frame/Frame_Pink",
                                                      "Frame/Frame_Purple", "Frame/Frame_Red"};
    auto k = static_cast<size_t>(kind);
    return k < paths.size() ? paths[k] : "";
}

void Ball::GenerateFrame() {
    const std::string path = FramePath(type);
    PoolMgr* pool = PoolMgr::Instance();
    if (path.empty() || !pool) return;
    RemoveFrame();  // a second call must not leave the first frame behind
    pool->GetObj(path, [this](eng::GameObject* obj) {
        obj->transform()->SetPosition(transform()->position());
        frame = obj;
    });
}

void Ball::RemoveFrame() {
    eng::GameObject* shown = frame.get();
    frame = nullptr;
    if (!shown) return;
    if (PoolMgr* pool = PoolMgr::Instance()) pool->PushObj(shown->name, shown);
    else shown->SetActive(false);
}

void Ball::Fire(const char* trigger) {
    if (eng::Animator* a = animator.get()) a->SetTrigger(trigger);
}

void Ball::DoShow() { Fire("Show"); }
void Ball::DoShake() { Fire("Shake"); }
void Ball::DoScale() { Fire("Scale"); }

// ---- Pearls ----

namespace {

constexpr int kPearlIcon = 6;  // the pearl's goal icon on the HUD

void SetSpriteLayer(eng::Transform* t, const char* layer) {
    if (t->childCount() == 0) return;
    if (auto* look = t->GetChild(0)->gameObject->GetComponent<eng::SpriteRenderer>()) look->SetSortingLayerName(layer);
}

// On the UI layer the pearl's looks are painted by the camera that draws over the HUD, so the
// pearl is seen landing on its icon rather than vanishing under the top bar.
void SetLooksOverHud(eng::Transform* t, bool over) {
    for (int i = 0; i < t->childCount(); ++i) t->GetChild(i)->gameObject->layer = over ? eng::LayerMask::UI : eng::LayerMask::Default;
}

}  // namespace

void Ball::PearlShake() {
    // Settled first, so taps in quick succession do not walk the pearl off its cell.
    eng::Tweens::Kill(transform());
    transform()->SetLocalPosition(StaticDef::CellPosition(rowIndex, columIndex));
    eng::DOShakePosition(transform(), 0.3f, eng::Vector3{0.05f, 0, 0}, 20, 90, false, true);
}

void Ball::CollectBall() {
    eng::Transform* t = transform();
    SetSpriteLayer(t, "UI");  // flies over the board, not under its neighbours
    SetLooksOverHud(t, true);
    if (GameManager* gm = GameManager::Instance()) gm->CheckTarget(this);
    if (MusicMgr* music = MusicMgr::Instance()) music->PlaySoundOneShot("PearlCollect");
    const eng::Vector3 start = t->position();
    const eng::Vector3 low = start - eng::Vector3{0, 1.2f, 0};
    eng::Vector3 icon = low;
    if (StaticUI_Inside* hud = StaticUI_Inside::Current()) icon = hud->GoalWorldPosition(kPearlIcon, low);
    icon.z = start.z;
    eng::Ref<Ball> self = this;
    eng::Tweens::Kill(t);
    eng::Tweens::Sequence()
        .Append(eng::DOScale(t, kRestScale * 1.2f, 0.3f))
        .Append(eng::DOMove(t, low, 0.3f))
        .Append(eng::DOMove(t, icon, 0.2f))
        .Insert(0.7f, eng::DOScale(t, 0.0f, 0.1f))
        .OnComplete([self] {
            Ball* pearl = self.get();
            if (!pearl) return;
            if (StaticUI_Inside* hud = StaticUI_Inside::Current()) hud->UpdateBallsNum(kPearlIcon);
            SetSpriteLayer(pearl->transform(), "Ball");  // ready to sit on a board again
            SetLooksOverHud(pearl->transform(), false);
            if (PoolMgr* pool = PoolMgr::Instance()) pool->PushObj(pearl->gameObject->name, pearl->gameObject);
            else pearl->gameObject->SetActive(false);
        })
        .SetTarget(t);
}
