#pragma once
// The ad overlay of a screen: the banner's close button and the forced-ad countdown.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/ui/button.h"

class UIAds : public eng::Component {
public:
    // Its first child is the countdown display: child 0 the fill image, child 1 holds the label
    // as its child 1.
    eng::Ref<eng::GameObject> countDown;
    eng::Ref<eng::Button> bannerHideBtn;

    void Start() override;
    void OpenBtn(bool active);
    void OnClickBannerHide();

private:
    eng::Routine ReopenBanner();
};
