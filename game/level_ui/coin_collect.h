#pragma once
// The coin flight of the home screen's payouts: five coins with trail stars curve from where the
// reward was to the coin counter, which then counts up; the callback runs once, when the fifth
// coin lands, and the effect removes itself.
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

class CoinCollect : public eng::Component {
public:
    static constexpr int PATH_POINTS = 30;
    static constexpr float UNIT = 100;  // canvas pixels per world unit of the design
    // Set by the home screen's top bar: its coin counter and the label that counts up.
    static inline eng::Ref<eng::Transform> coinTrans;
    static inline eng::Ref<eng::Text> coinText;

    std::vector<eng::Ref<eng::GameObject>> coins;

    void DoMove(eng::Vector3 startPos, std::function<void()> callBack);
    void LateUpdate() override;

private:
    struct Trail {
        eng::Ref<eng::Transform> coin;
        eng::Ref<eng::GameObject> star;
    };
    void MoveCoin(size_t i);
    void Landed(size_t i);
    void Finish();

    eng::Ref<eng::Transform> endTrans;
    std::vector<eng::Vector3> path;
    eng::Vector3 midPos;
    eng::Ref<eng::GameObject> followstar;
    std::vector<Trail> trails;
    std::function<void()> done;
};
