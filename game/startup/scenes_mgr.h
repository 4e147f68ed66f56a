#pragma once
// The one scene loader of the run: every change between the home and the level scene goes through
// LoadSceneAsyn, which keeps the loading overlay up for at least one second of scaled time and
// runs the caller's callback once the new scene is in. It survives scene loads; a copy built by a
// later scene removes its own object.
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"

class ScenesMgr : public eng::Component {
public:
    static constexpr float MIN_LOADING_TIME = 1;

    static inline eng::Ref<ScenesMgr> instance;
    static ScenesMgr* Instance() { return instance.get(); }

    float loadingtime = 0;  // seconds since the current load began

    void Awake() override;
    // The switch takes effect at the end of this frame; fun runs once the new scene is in.
    void LoadScene(const std::string& name, std::function<void()> fun);
    // A request while a load is running is dropped (logged "scene.busy"): one load at a time.
    void LoadSceneAsyn(const std::string& name, std::function<void()> fun);
    bool isLoading() const { return loading_; }

private:
    eng::Routine ReallyLoadSceneAsyn(std::string name, std::function<void()> fun);
    void Finish(const std::function<void()>& fun);

    bool loading_ = false;
};
