#pragma once
// The home page (page 2): the current level and its difficulty, play (with the lives test),
// decorate, the piggy-bank button from level 10, and the lower block that slides away for the
// furniture view and for a room viewed from the room list.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class HomePanel : public eng::Component, public eng::IPointerClickHandler {
public:
    static constexpr int PIGGY_LEVEL = 10;  // the piggy button shows from this level
    static constexpr float DOWN_REST_Y = 210;  // the lower block's anchored y when shown
    // ... and when slid away: low enough that the level label above the play button goes too.
    static constexpr float DOWN_HIDDEN_Y = -800;

    int mainUIPanelIndex = 2;
    eng::Ref<eng::GameObject> levelScroll;  // the level map
    eng::Ref<eng::Button> enterLevelBtn;
    eng::Ref<eng::Button> diningBtn;
    eng::Ref<eng::Button> backBtn;
    eng::Ref<eng::Button> piggyBtn;
    eng::Ref<eng::Button> closeBtn;
    eng::Ref<eng::Text> curLevelTextl;
    eng::Ref<eng::Text> LevelHardText;
    eng::Ref<eng::Image> frame;  // the play button's frame, by difficulty
    std::vector<std::string> frameSprite;
    eng::Ref<eng::Image> icon;  // difficulty icon: 0 hard, 1 super hard
    std::vector<std::string> iconSprite;
    eng::Ref<eng::Text> piggyText;
    eng::Ref<eng::GameObject> piggyContent1;  // while the bank is not full
    eng::Ref<eng::GameObject> piggyContent2;  // when full
    eng::Ref<eng::Image> piggyImage;
    std::vector<std::string> piggySprites;
    eng::Ref<eng::RectTransform> downObj;
    eng::Ref<eng::GameObject> noticeObj;
    float HidemoveDua = 0.4f;
    eng::Ref<eng::Transform> crownGeneratePos;
    bool isInDecorate = false;

    void Show();
    void Init();
    void UpdateBrushNotice();
    void UpdatePiggyState();
    void HideUseAmi();
    void AppearUseAmi();
    void OnPointerClick(eng::PointerEventData& data) override;
    // The page's own picture (the room background) taking taps, or not while a room replays.
    void SetBackgroundTaps(bool on);
    void ShowCloseButton();
    void HideCloseButton();
    // The back key in the furniture view: the same as its close button. False when not in it.
    bool BackFromFurnitureView();
    // The after-win shows are over: play and decorate work again, and the bank opens at level 10.
    static void CrownShowDone();
    // After the brush show of a win: a crown flies only for a crown that win earned, and only onto
    // a station the map shows; otherwise the show is skipped and CrownShowDone runs at once.
    static bool CrownShowWanted();

private:
    void BindButtons();
    void OnPlay();
    void OnDecorate();
    bool PlaceUnplacedPiece();
    void HandOverRoom();
    static bool ViewingAnotherRoom();
    static void SetEntryState(int room, int state);
    static void OpenBank();
    void OnPiggy();
    void OnClose();
    void OnBack();
    void OpenFurnitureView();
    void CloseFurnitureView();
    bool StripAtHome() const;
    static bool Pressed(eng::Button* button);
};
