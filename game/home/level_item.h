#pragma once
// One station of the level map: the level's number, whether it is passed, current or to come,
// its difficulty frame and glow, the highlight frame on level 9 and the crown of a first-try win.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class LevelItem : public eng::Component {
public:
    static constexpr int KUANG_LEVEL = 9;  // the station framed until it is passed
    static constexpr int BIG_NUMBER = 100;  // from here the number gets the smaller font
    static constexpr int SMALL_FONT = 90;

    int id = 0;
    eng::Ref<eng::Text> levelidText;
    eng::Ref<eng::Image> backImage;
    std::vector<std::string> backImagelist;  // 0 to come, 1 current, 2 passed
    eng::Ref<eng::Image> line;
    std::vector<std::string> lineImageList;  // 0 not passed, 1 passed
    eng::Ref<eng::Image> framImage;
    std::vector<std::string> frameImageList;  // by difficulty 0, 1, 2
    eng::Ref<eng::Image> iconImage;
    std::vector<std::string> iconList;  // 0 hard, 1 super hard
    eng::Ref<eng::GameObject> fx_Orange;
    eng::Ref<eng::GameObject> fx_Red;
    eng::Ref<eng::Image> crownImage;

    void Start() override;
    void OnDestroy() override;
    void Show(int i);
    void UpdateState(int curlevelId);
    void ShowCrown();
    bool HasKuang() const { return static_cast<bool>(kuang_); }

private:
    eng::Vector2 crownPos_{};
    bool crownPosKnown_ = false;
    eng::Ref<eng::GameObject> kuang_;
    int normalFont_ = 0;

    void UpdateKuang(int c);
    void UpdateDifficulty();
    void UpdateCrown(int c);
};
