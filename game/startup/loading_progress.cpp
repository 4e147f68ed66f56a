/*
 * Runs the boot as coroutines that meet at the flag isNext. Load fills the bar and sets the flag
 * when it is full, while LoadSceneAsync loads the home scene and holds its activation until then.
 * On a preinstalled build Splash runs first, starts both and then calls PrivacyInit, which either
 * asks for consent or shows the gameStart objects. Splash and Load share the field timer, so they
 * must not run at the same time.
 */
#include "startup/loading_progress.h"

#include <algorithm>
#include <string>

#include "ads/base_ads_manager.h"
#include "ads/pelk_ads_base.h"
#include "engine/core/debug.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "engine/platform/prefs.h"
#include "engine/ui/canvas.h"

void LoadingProgress::Start() {
    if (fill) fill->SetFillAmount(0);
    if (num) num->text = "0%";
    if (PelkAdsBase::Setting()->preinstalled) {
        if (splashScreen) splashScreen->SetActive(true);
        StartCoroutine(Splash());
    } else {
        StartLoading();
    }
    // Release builds keep the log to listeners only.
    if (!eng::Application::isDebugBuild()) eng::Debug::SetEcho(false);
}

void LoadingProgress::OnApplicationFocus(bool) { eng::Canvas::ForceUpdateCanvases(); }

void LoadingProgress::StartLoading() {
    StartCoroutine(Load());
    StartCoroutine(LoadSceneAsync());
}

eng::Routine LoadingProgress::Splash() {
    timer = 0;
    while (true) {
        co_await eng::WaitForEndOfFrame{};
        timer += eng::Time::deltaTime();
        if (timer > SPLASH_TIME) break;
    }
    if (splashScreen) splashScreen->SetActive(false);
    // Comes after the loop because Load sets the shared timer back to zero.
    StartLoading();
    if (PelkAdsBase::Setting()->preinstalled) PrivacyInit();
}

eng::Routine LoadingProgress::Load() {
    timer = 0;
    while (true) {
        co_await eng::WaitForEndOfFrame{};
        timer += eng::Time::deltaTime();  // scaled: a frozen time scale holds the bar
        Pelk::AdsInfoSetting* setting = PelkAdsBase::Setting();
        // Read anew each frame, so a setting that changes during the boot moves the bar at once.
        loadNeedTime = setting->appOpenAdsProtectionCd;
        // A zero or negative time fills the bar at once and avoids the division. With 5 s, a timer
        // of 2 s gives 0.4.
        float progress = loadNeedTime > 0 ? std::clamp(timer / loadNeedTime, 0.f, 1.f) : 1.f;
        ShowProgress(progress);
        // Slightly below full is enough: at 5 s the flag is set just after 4.95 s.
        if (progress > 0.99f) {
            isNext = true;
            if (setting->needAppOpenAdsProtection && BaseAdsManager::INSTANCE) BaseAdsManager::INSTANCE->NotShowOpenAd();
            co_return;
        }
    }
}

eng::Routine LoadingProgress::LoadSceneAsync() {
    auto op = eng::SceneManager::LoadSceneAsync(HOME_SCENE);
    op->allowSceneActivation = false;
    while (!op->isDone) {
        // Needs both the loaded scene and the full bar, in whichever order they come; the test
        // repeats each frame until the load is done.
        if (op->progress >= 0.9f && isNext) op->allowSceneActivation = true;
        co_await nullptr;
    }
}

void LoadingProgress::ShowProgress(float progress) {
    if (fill) fill->SetFillAmount(progress);
    // The timer sums float frame times, so 2.5 s of 1/60 s frames comes out a hair under 0.5;
    // a thousandth of a percent keeps such a value on its whole number.
    if (num) num->text = "Loading " + std::to_string(static_cast<int>(progress * 100 + 0.001f)) + "%";
}

void LoadingProgress::PrivacyInit() {
    if (accept) {
        // Cleared first, so calling PrivacyInit again does not make one press answer twice.
        accept->onClick.RemoveAllListeners();
        accept->onClick.AddListener([this] { Accept(); });
    }
    if (noThanks) {
        noThanks->onClick.RemoveAllListeners();
        noThanks->onClick.AddListener([this] { Nothanks(); });
    }
    // Zero means no stored answer; either answer is nonzero, so declining also keeps the question
    // from coming back.
    if (eng::Prefs::GetInt(CONSENT_KEY, 0) == 0) {
        if (privacy) privacy->SetActive(true);
        eng::Time::SetTimeScale(0);
        return;
    }
    // Already answered, so these objects show at once; otherwise Answer shows them.
    for (auto& obj : gameStart)
        if (obj) obj->SetActive(true);
}

void LoadingProgress::Accept() { Answer(CONSENT_ACCEPTED); }

void LoadingProgress::Nothanks() { Answer(CONSENT_DECLINED); }

void LoadingProgress::Answer(int consent) {
    eng::Prefs::SetInt(CONSENT_KEY, consent);
    // Saved at once, so the answer does not depend on a later save.
    eng::Prefs::Save();
    for (auto& obj : gameStart)
        if (obj) obj->SetActive(true);
    // Load's timer goes on from where it stood; the bar does not start over.
    eng::Time::SetTimeScale(1);
    if (privacy) privacy->SetActive(false);
}
