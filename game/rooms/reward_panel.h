#pragma once
// The treasure of a finished room: the chest jumps in, opens at a tap, a coin rises, and a second
// tap collects 200 coins before the finished room is shown again piece by piece. The treasure is
// owed from the moment the room is finished (the room's IsGetBox still false) until it is paid.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/render/animator.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/panel.h"

class RewardPanel : public Panel, public eng::IPointerDownHandler {
public:
    static constexpr int COINS = 200;

    bool IsCanClick = false;
    bool IsCanOpen = false;
    eng::Ref<eng::RectTransform> treasure;
    eng::Ref<eng::Animator> treasureAnimator;
    eng::Ref<eng::RectTransform> opentreasure;
    eng::Ref<eng::RectTransform> openCover;
    eng::Ref<eng::Text> txtOpen;
    eng::Ref<eng::RectTransform> coin;

    void Show();
    void Init();
    void OpenTreasure();
    void DelayCoin();
    void DelayCollect();
    void DelayShow();
    void OnPointerDown(eng::PointerEventData& data) override;

private:
    eng::Ref<eng::GameObject> star_;
    eng::Vector2 treasureHome_{};
    bool homeKnown_ = false;

    void PopText(const char* text);
};
