#pragma once
// One entry of the room list: the room's name and picture, and its state: locked, in progress
// with its percentage, open, or finished with a button that shows the finished room.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "profile/room_one.h"

class RoomItem : public eng::Component {
public:
    int id = 0;
    std::vector<eng::Ref<eng::GameObject>> roomStateList;  // by state
    std::vector<std::string> roomFrames;                   // 0 locked, 1 any other state
    eng::Ref<eng::Image> roomFrame;
    std::vector<eng::Ref<eng::Text>> nameText;
    eng::Ref<eng::Image> roomImage;
    eng::Ref<eng::Image> scrollbar;  // filled by the room's progress
    eng::Ref<eng::Text> ScrollbarProgress;
    eng::Ref<eng::Button> enterBtn;
    eng::Ref<eng::Button> viewBtn;

    void Show(int i);
    void Init(int i);
    void UpdateState(int i);
    void ScrollbarShow();
    int State() const { return state_; }

private:
    int state_ = RoomOne::LOCKED;
    RoomOne roomOne_;

    void ShowStateObjects();
    void BindByState();
    void OnView();
};
