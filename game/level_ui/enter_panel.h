#pragma once
// The level's entry card: the goals and the move budget over the board for a moment, a badge for
// hard levels, then it moves away and the HUD takes over; the board takes no input until then.
// On the very first visit of level 1 it also opens the guide.
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "level_ui/ball_show_item.h"
#include "ui/panel.h"

class EnterPanel : public Panel {
public:
    static constexpr float START_DELAY = 0.3f;

    float delayDua = 1.2f;
    float moveDua = 0.4f;
    eng::Ref<eng::Transform> EndPos;
    std::vector<std::string> backImages;  // by levelDiff 0, 1, 2
    eng::Ref<eng::Image> back;
    int difficulty = 0;
    eng::Ref<eng::GameObject> part1;
    eng::Ref<eng::GameObject> part2;
    eng::Ref<eng::Text> text;
    std::vector<std::string> topSprite;  // 0 hard, 1 super hard
    eng::Ref<eng::Image> topImage;
    eng::Ref<eng::Image> shade;  // the panel's own full-screen image, faded out as the card leaves

    void Show(int i);
    void Init();
    void InitData();
    void Hide();
    // From Show to the hand-over to the HUD.
    float TotalDuration() const { return dua + delayDua + moveDua + START_DELAY; }

private:
    void PlayIn();
    void InitLink();
    void InitConnect();

    int levelDiff = 0;
    std::vector<eng::Ref<BallShowItem>> balls1;
    std::vector<eng::Ref<eng::GameObject>> balls2;
};
