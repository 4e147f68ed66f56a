/*
 * Forwards scene registration, loading and listener calls to the Engine, keeping no state of its
 * own. Loads by name are turned into a build index first, so both forms share one path.
 */
#include "engine/core/scene_manager.h"

#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace eng {

// Defined here so that scene.h need not include the engine.
std::vector<GameObject*> Scene::GetRootGameObjects() const { return Engine::Get().RootObjects(this); }

int SceneManager::Register(const std::string& name, Builder builder) {
    return Engine::Get().RegisterScene(name, std::move(builder));
}
int SceneManager::sceneCountInBuildSettings() { return Engine::Get().sceneCount(); }

void SceneManager::LoadScene(const std::string& name) { LoadScene(Engine::Get().FindScene(name)); }
void SceneManager::LoadScene(int buildIndex) { Engine::Get().RequestLoad(buildIndex); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    return LoadSceneAsync(Engine::Get().FindScene(name));
}
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    return Engine::Get().RequestLoadAsync(buildIndex);
}

Scene& SceneManager::GetActiveScene() { return Engine::Get().activeScene(); }
// Keep the returned id, as RemoveSceneLoadedListener identifies a listener by it.
int SceneManager::AddSceneLoadedListener(LoadedListener l) { return Engine::Get().AddSceneLoadedListener(std::move(l)); }
void SceneManager::RemoveSceneLoadedListener(int id) { Engine::Get().RemoveSceneLoadedListener(id); }

}  // namespace eng
