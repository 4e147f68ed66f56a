#pragma once
// Where the player picks a piece's look: three choices previewed in the room as they are tapped
// (the third opened by a rewarded ad unless already open), stored by the select button.
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "rooms/e_show_type.h"
#include "ui/panel.h"

class RoomOption;

class FurniturePanel : public Panel {
public:
    static constexpr float PICTURE_BOX = 160;

    std::vector<eng::Ref<eng::Toggle>> toggles;  // choices 1, 2, 3
    std::vector<eng::Ref<eng::Image>> sprites;
    eng::Ref<eng::Button> selectBtn;
    eng::Ref<eng::Button> AdsBtn;  // its parent is the unlock area
    eng::Ref<eng::Transform> starTrans;

    static constexpr float FRAME_Y = 217;        // the frame's resting anchored y
    static constexpr float FRAME_HEIGHT = 440;
    static constexpr float MAX_CAMERA_SHIFT = 3;  // world units the room may rise

    void Start() override;
    void Show(int index, E_ShowType type);
    // Hides the panel and lets the room back down.
    void Hide();
    int NowIndex() const { return nowIndex_; }
    E_ShowType ShowType() const { return showType_; }

private:
    eng::Ref<RoomOption> nowRoomOption;
    int nowIndex_ = 0;
    E_ShowType showType_ = E_ShowType::Decorate;
    bool bound_ = false;
    bool preselecting_ = false;  // the panel turns a toggle on itself: no click

    void BindToggles();
    void OnToggle(int choice, bool on);
    void EnterFrame();
    void ShowPictures();
    void BindButtons();
    void PreselectToggle();
    void WatchUnlockAd();
    void OnSelect();
    void Placed();
    void Redecorated();
    void FlyStar();
    eng::Vector3 StarTarget() const;
    void SetUnlockShown(bool on);
    void RaiseRoomAbovePanel();
};
