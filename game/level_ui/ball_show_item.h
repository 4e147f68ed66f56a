#pragma once
// One goal icon of the HUD: the goal's picture, the number still to do and the tick once met.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class BallShowItem : public eng::Component {
public:
    eng::Ref<eng::Image> ball;
    eng::Ref<eng::Text> uiBallNum;
    eng::Ref<eng::GameObject> getImage;

    void InitText(int value);
    void UpdateText(int value);
    void Competle();
    bool IsFinished() const { return isFinished; }

private:
    bool isFinished = false;
};
