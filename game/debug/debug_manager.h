#pragma once
// The debug panel: the ad timers as the ads manager reports them, the ad test buttons and the
// button that opens the panel. One per run: it survives scene loads and a later copy removes
// itself. Its objects exist only where Enabled() says so (debug builds, or a run with --debug).
#include <deque>

#include "ads/ads_debug_view.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

class DebugManager : public eng::Component, public AdsDebugView {
public:
    static constexpr size_t BANNER_HISTORY = 3;
    static constexpr float REWARD_FLASH_SECONDS = 2;
    static constexpr eng::Color REWARD_COLOR{1, 0.92156863f, 0.015686275f, 1};

    static inline eng::Ref<DebugManager> instance;
    eng::Ref<eng::GameObject> debugPanel;
    eng::Ref<eng::GameObject> fps;
    eng::Ref<eng::GameObject> button;
    int afkCd = 0;
    int forceCd = 0;
    int interCd = 0;
    eng::Ref<eng::Text> afkTimeText;
    eng::Ref<eng::Text> forceTimeText;
    eng::Ref<eng::Text> interTimeText;
    eng::Ref<eng::Text> bannerTimeText;
    eng::Ref<eng::Text> bannerHistText;
    eng::Ref<eng::Text> afkCdText;
    eng::Ref<eng::Text> forceCdText;
    eng::Ref<eng::Text> interCdText;
    eng::Ref<eng::Text> AdsProvider;
    eng::Ref<eng::Text> reward;
    float interTime = 0;
    float afkTime = 0;
    float bannertime = 0;
    float forceTime = 0;
    std::deque<float> timeQueue;
    bool trigger = false;

    // Whether the debug objects are built at all: always in debug builds, else only when forced.
    static bool Enabled();
    static void SetForced(bool on);
    // Back to the start of a process: no panel registered, not forced.
    static void Reset();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OnClickDebugPanel();
    void OnClickFps();
    void Test();
    void ShowReward();
    void ShowBanner();
    void AddGold() {}
    void SkipLevel() {}

    void setInterTime() override;
    void SetBannerTime() override;
    void UpdateForceTimeInterval(float time) override;
    void UpdateAFKTimeInterval(float timeafk);
    void ResetForceTime();

    void UpdateInterTimeInterval();
    void UpdateBannerTimeInterval();
    void UpdateTimeInfo();
    void ADProvider();

private:
    static inline bool forced = false;
    bool Registered() const { return instance.get() == this; }
    void FindLabels();
    void FlashReward();
};
