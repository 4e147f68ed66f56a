#pragma once
// A brush that grows in, sparkles and flies to the brush counter of the top bar. The top bar
// holds one for the show after a won level (DoShow, which then unlocks the home's buttons); the
// shop flies copies of it (Show).
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"

class ShowBrush : public eng::Component {
public:
    static constexpr const char* TEMPLATE = "UI/ShowBrush";
    static constexpr int PIGGY_LEVEL = 10;  // the win that reaches it opens the piggy bank

    eng::Ref<eng::Transform> targetTrans;  // where the brush flies to
    eng::Ref<eng::GameObject> star;        // the glow behind it, shown after the grow step
    eng::Ref<eng::Image> image;            // the brush picture, which fades in
    eng::Vector2 showPos{};                // DoShow's start, on the canvas
    bool isCopy = false;                   // a shop's flight: removed when it lands

    // After a won level: grow, fade in, fly, then the crown show or the unlocked buttons.
    void DoShow();
    // A flight from pos (world) to the counter.
    void Show(eng::Vector3 pos);
    // A copy of the top bar's brush flying from pos: a brush bought in the shop.
    static void FlyCopy(eng::Vector3 pos);

private:
    void Grown();
    void Arrived(bool afterWin);
    static void AfterWinEnds();
    eng::Ref<eng::GameObject> followstar;
};
