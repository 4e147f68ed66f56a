#include "board/ball.h"

#include <array>

#include "board/static_def.h"
#include "engine/tween/dotween.h"
#include "engine/tween/tween_shortcuts.h"
#include "runtime/pool_mgr.h"

void Ball::Awake() { animator = GetComponent<eng::Animator>(); }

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
    eng::DOTween::Kill(transform());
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
