#include "startup/game_init.h"

#include "engine/core/debug.h"
#include "engine/core/scene_manager.h"
#include "engine/platform/application.h"
#include "engine/platform/prefs.h"
#include "sdk/analytics/analytics_sdk.h"

void GameInit::Awake() {
    // The phone build first asks one ad network, over the Java bridge, to leave out its China
    // region domains; the desktop network stand-in has no such domains, so only the analytics
    // start remains here.
    analyticssdk::AnalyticsSdk::Get().Initialize();
}

void GameInit::Start() {
    if (eng::Prefs::GetInt(ACCEPT_KEY, 0) == 1) StartGame();
}

void GameInit::StartGame() {
    Invoke("DestroyAd", ForceEnterGameCd, [this] { DestroyAd(); });
    StartCoroutine(LoadSceneAsync());
    if (!eng::Application::isDebugBuild()) eng::Debug::SetEcho(false);
}

void GameInit::LoadNext() { isNext = true; }

void GameInit::DestroyAd() { isNext = true; }

eng::Routine GameInit::LoadSceneAsync() {
    auto op = eng::SceneManager::LoadSceneAsync(HOME_SCENE);
    op->allowSceneActivation = false;
    while (!op->isDone) {
        if (op->progress >= 0.9f && isNext) op->allowSceneActivation = true;
        co_await nullptr;
    }
}
