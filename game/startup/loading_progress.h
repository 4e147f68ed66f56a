#pragma once
// The boot scene's loading bar. It fills over the ads setting appOpenAdsProtectionCd (5 s) while
// the home scene loads behind it, held at 90 % until the bar is full. The preinstalled build
// shows a two-second splash first and asks for consent ("Consent": 1 accepted, 2 declined); the
// question freezes the time scale, and with it the bar, until it is answered.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class LoadingProgress : public eng::Component {
public:
    static constexpr const char* CONSENT_KEY = "Consent";
    static constexpr int CONSENT_ACCEPTED = 1;
    static constexpr int CONSENT_DECLINED = 2;
    static constexpr float SPLASH_TIME = 2;
    static constexpr int HOME_SCENE = 1;  // build position of "Main"

    eng::Ref<eng::Text> num;
    eng::Ref<eng::Image> fill;
    eng::Ref<eng::GameObject> splashScreen;
    float timer = 0;
    float loadNeedTime = 0;
    bool isNext = false;
    eng::Ref<eng::GameObject> privacy;
    std::vector<eng::Ref<eng::GameObject>> gameStart;
    eng::Ref<eng::Button> noThanks;
    eng::Ref<eng::Button> accept;

    void Start() override;
    void OnApplicationFocus(bool focused) override;

    void PrivacyInit();
    void Accept();
    void Nothanks();

private:
    eng::Routine Splash();
    eng::Routine Load();
    eng::Routine LoadSceneAsync();
    void StartLoading();
    void Answer(int consent);
    void ShowProgress(float progress);
};
