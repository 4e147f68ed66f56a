#pragma once
// The decoration panel: a card per piece of the room's current page, the room's progress and the
// player's brushes. While a purchase's brushes fly, the whole panel refuses further purchases and
// its close button.
#include <string>

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/routine/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "profile/room_page.h"
#include "ui/panel.h"

class DiningRoomPanel : public Panel {
public:
    eng::Ref<eng::Button> cloaseBtn;
    eng::Ref<eng::Button> boxBtn;
    std::string windowItemPrefabs = "UI/WindowItem";
    eng::Ref<eng::Transform> windowShow;  // the card container
    eng::Ref<eng::Transform> brushImageStartPos;
    eng::Ref<eng::Image> scrollbar;  // filled by the room's progress
    eng::Ref<eng::Text> progress;    // "{0}/{1}"
    eng::Ref<eng::Text> brushCount;
    float windowAmpDua = 0.25f;
    bool isAni = false;

    void Show();
    void Init();
    void UpdateScrollbar();
    void BrushCountAmi(float time);
    void CheckCompletedGoodsCount();
    void Hide();
    void BoxBtnEvent();

    // The purchase of the piece at position on the page, recorded at once: brushes spent, piece
    // bought, page moved on when complete; room file first, then the profile. False (nothing
    // changed) when it cannot be bought.
    bool Purchase(int position, int price);
    // The bar and label follow the purchase over the brushes' flight.
    void StartScrollbar(float time);
    // The flight is over: on to placing the piece.
    void Recorded(int pieceId);
    void ShowLackOfBrushes();
    int PageId() const { return pageId_; }

private:
    int pageId_ = 0;
    RoomPage roomPage_;
    int goodsCount_ = 0;
    float countDua_ = 0;
    int shownBrush_ = 0;  // the number the brush label shows

    eng::Routine CardRoutine();
    void ClearCards(bool animated);
    void OnClose();
    void BindButtons();
};
