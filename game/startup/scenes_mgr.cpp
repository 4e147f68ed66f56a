/*
 * Loads scenes in two ways, both ending in the caller's callback. LoadScene hooks a one-time
 * listener to the scene-loaded event, while LoadSceneAsyn starts a coroutine that polls the load
 * each frame and ends in Finish. Only the coroutine path sets loading_, so LoadScene neither
 * checks for a running load nor marks one.
 */
#include "startup/scenes_mgr.h"

#include <memory>

#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "startup/loading_panel.h"

void ScenesMgr::Awake() {
    if (instance && instance.get() != this) {
        eng::Destroy(gameObject);
        return;
    }
    instance = this;
    eng::DontDestroyOnLoad(gameObject);
}

void ScenesMgr::LoadScene(const std::string& name, std::function<void()> fun) {
    // Our loads land at the end of the frame, so the callback waits for the new scene instead of
    // running against the old one.
    if (eng::Engine::Get().FindScene(name) < 0) {
        eng::SceneManager::LoadScene(name);  // logs the unknown name
        return;
    }
    // The listener needs its own id to remove itself, but the id exists only once registering
    // returns. The shared int is captured first and filled in afterwards.
    auto listener = std::make_shared<int>(0);
    *listener = eng::SceneManager::AddSceneLoadedListener([listener, fun = std::move(fun)](eng::Scene&) {
        eng::SceneManager::RemoveSceneLoadedListener(*listener);
        if (fun) fun();
    });
    eng::SceneManager::LoadScene(name);
}

void ScenesMgr::LoadSceneAsyn(const std::string& name, std::function<void()> fun) {
    if (loading_) {
        eng::Debug::LogWarning("scene.busy", "LoadSceneAsyn(" + name + ") ignored: a scene load is running");
        return;
    }
    loadingtime = 0;
    StartCoroutine(ReallyLoadSceneAsyn(name, std::move(fun)));
}

eng::Routine ScenesMgr::ReallyLoadSceneAsyn(std::string name, std::function<void()> fun) {
    loading_ = true;
    auto op = eng::SceneManager::LoadSceneAsync(name);
    if (LoadingPanel* panel = LoadingPanel::Instance()) panel->Show();
    // Both conditions must hold. With frames of 0.25 s the time reaches 1 after four additions, so
    // a load that finishes sooner still waits for the fourth resume.
    while (!(op->isDone && loadingtime >= MIN_LOADING_TIME)) {
        loadingtime += eng::Time::deltaTime();
        co_await nullptr;
    }
    Finish(fun);
}

void ScenesMgr::Finish(const std::function<void()>& fun) {
    // Cleared, and the overlay hidden, before fun runs, so fun can start another LoadSceneAsyn
    // without being refused or having its overlay hidden.
    loading_ = false;
    if (LoadingPanel* panel = LoadingPanel::Instance()) panel->Hide();
    if (fun) fun();
}
