#pragma once
// Scenes are built by code: a builder registered by name creates the scene's objects. The build
// position is the registration order.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/async_operation.h"
#include "engine/core/scene.h"

namespace eng {

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;
    using LoadedListener = std::function<void(Scene&)>;

    static int Register(const std::string& name, Builder builder);
    static int sceneCountInBuildSettings();

    // Single-mode loads; they take effect at the end of the current frame.
    static void LoadScene(const std::string& name);
    static void LoadScene(int buildIndex);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);

    static Scene& GetActiveScene();
    static int AddSceneLoadedListener(LoadedListener listener);
    static void RemoveSceneLoadedListener(int id);
};

}  // namespace eng
