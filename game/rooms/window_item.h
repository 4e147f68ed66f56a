#pragma once
// One card of the decoration panel: a piece's picture, name and brush price, and its buy button.
// Buying records the purchase at the tap; the brushes flying into the card only show it.
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "profile/room_goods.h"

class DiningRoomPanel;

class WindowItem : public eng::Component {
public:
    static constexpr float PICTURE_BOX = 100;

    eng::Ref<eng::Button> btn;
    eng::Ref<eng::GameObject> getImage;  // the "bought" mark
    bool isClicked = false;
    eng::Ref<eng::Transform> brushImageEndPos;
    std::string brushPerfab = "UI/FlyBrush";
    float brushDua = 0.12f;  // seconds per brush
    eng::Ref<eng::Image> goodsImag;
    eng::Ref<eng::Text> goodsBrushCount;
    eng::Ref<eng::Text> goodsName;
    int id = 0;

    void Show(int i, const RoomGoods& roomGoods, eng::Transform* startPos, DiningRoomPanel* panel);
    void Init();
    void BrushAmi();
    void UpdateISGet();
    void UpdateIsAni();
    int PieceId() const { return roomGoods_.id; }

private:
    eng::Ref<eng::Transform> brushImageStartPos;
    eng::Ref<DiningRoomPanel> panel_;
    RoomGoods roomGoods_;

    void OnBuy();
    void FlyOne(int i, eng::Vector3 p0, eng::Vector3 p1, eng::Vector3 p2);
};
