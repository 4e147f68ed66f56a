#pragma once
// What the simulated network puts on screen: a full-screen ad with its countdown and close
// button above everything else, and the banner strip. It follows the network's state each frame.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace adsdk {

class MediationSdk;

class AdOverlay : public eng::Component {
public:
    // Above every game canvas, the loading overlay's included.
    static constexpr int SORTING_ORDER = 30000;

    // The overlay of the running engine, created on first use and kept across scenes.
    static AdOverlay& Ensure();
    // The overlay when it exists.
    static AdOverlay* Find();

    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void Sync(const MediationSdk& sdk);

    eng::Ref<eng::GameObject> fullScreen;
    eng::Ref<eng::Text> title;
    eng::Ref<eng::Text> countdown;
    eng::Ref<eng::Button> closeButton;
    eng::Ref<eng::GameObject> bannerStrip;
    eng::Ref<eng::Image> bannerImage;
    bool returnedFromBackground = false;  // the game has been in the background since launch

private:
    void BuildFullScreen();
    void BuildBanner();
    void SyncBanner(const MediationSdk& sdk);
};

}  // namespace adsdk
