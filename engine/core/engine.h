#pragma once
// The engine: owns every object, the clock, the scheduler, input and the systems, and runs one
// frame in a fixed order:
//   time -> start hooks -> fixed steps (physics, triggers) -> UI events -> per-frame hooks ->
//   tweens -> delayed-call point -> late hooks -> late tweens -> delayed-call point ->
//   layout -> render -> end-of-frame waits -> scene activation.
// A delayed-call point runs due routines, operations and delayed destroys, then pending
// destruction, then the start hooks of components enabled since the last point.
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/async_operation.h"
#include "engine/core/change_owners.h"
#include "engine/core/clock.h"
#include "engine/core/marked.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/core/engine_system.h"
#include "engine/input/input_state.h"
#include "engine/routine/scheduler.h"

namespace eng {

class Component;
class GameObject;
class Transform;

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine of this thread's game loop; an assertion fails when there is none.
    static Engine& Get();
    static Engine* current();

    void Frame(double dt);
    // Loads a registered scene at once (the first scene of a run).
    void LoadFirstScene(int buildIndex);

    Clock clock;
    Scheduler scheduler{*this};
    InputState input;
    int targetFrameRate = 60;
    bool quitRequested = false;
    Marked<Vector2> screenSize{{1080, 1920}};

    double pendingTimeScale() const { return pendingTimeScale_; }
    void SetPendingTimeScale(double s) { pendingTimeScale_ = s; }

    // Systems are looked up many times a frame; each type remembers, per thread, the last engine
    // it was found in (by the engine's serial, never reused), so most lookups hash nothing.
    template <class T>
    T& System() {
        if (T* known = Remembered<T>()) return *known;
        auto it = systems_.find(std::type_index(typeid(T)));
        if (it != systems_.end()) return Remember(static_cast<T&>(*it->second));
        auto owned = std::make_unique<T>();
        T& ref = *owned;
        AddSystem(std::type_index(typeid(T)), std::move(owned));
        return Remember(ref);
    }
    template <class T>
    T* FindSystem() const {
        if (T* known = Remembered<T>()) return known;
        auto it = systems_.find(std::type_index(typeid(T)));
        return it == systems_.end() ? nullptr : &Remember(static_cast<T&>(*it->second));
    }

    // Object model.
    GameObject* CreateObject(std::string name, Transform* parent, bool withRect);
    void Destroy(Object* object, double delay = 0);
    void DestroyImmediate(Object* object);
    void DontDestroyOnLoad(GameObject* object);
    void BeginBatch() { ++batchDepth_; }
    void EndBatch();
    bool batching() const { return batchDepth_ > 0; }
    std::vector<GameObject*> RootObjects(const Scene* scene) const;
    Scene& activeScene() { return *activeScene_; }
    Scene& persistentScene() { return persistentScene_; }
    size_t objectCount() const { return objects_.size(); }
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    // Moves whenever an object or a component is created or removed.
    uint64_t membership() const { return membership_; }
    // Places the change marks made since the last call on their objects (ChangeOwners) and
    // returns the current stamp.
    uint64_t StampChanges() { return changes_.Stamp(*this); }
    const ChangeOwners& changes() const { return changes_; }
    size_t activeComponentCount() const;

    // Application notifications, delivered between frames.
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    void SendApplicationQuit();

    // Scene registry and loading.
    struct SceneEntry {
        std::string name;
        std::function<void(Scene&)> builder;
    };
    int RegisterScene(const std::string& name, std::function<void(Scene&)> builder);
    int FindScene(const std::string& name) const;
    int sceneCount() const { return static_cast<int>(sceneEntries_.size()); }
    void RequestLoad(int buildIndex);
    // Whether a scene load is waiting for its frame or still progressing.
    bool loading() const { return pendingLoad_ >= 0 || !asyncLoads_.empty(); }
    std::shared_ptr<AsyncOperation> RequestLoadAsync(int buildIndex);
    int AddSceneLoadedListener(std::function<void(Scene&)> fn);
    void RemoveSceneLoadedListener(int id);

    // Hooks used by GameObject and Component.
    void OnComponentAdded(Component* c);
    void OnActivated(GameObject* go);      // became active in hierarchy
    void OnDeactivated(GameObject* go);    // became inactive in hierarchy
    void OnEnabledChanged(Component* c, bool enabled);

private:
    void AddSystem(std::type_index type, std::unique_ptr<EngineSystem> system);
    void DelayedCallPoint();
    void RunStarts();
    void ProcessDestroyQueue();
    void RemoveObject(GameObject* go);
    void RemoveComponent(Component* c);
    void UpdatePass(bool late);
    void FixedSteps();
    void SceneActivationStep();
    void SwitchScene(int buildIndex);
    void CompactBehaviours();
    void Wake(Component* c);
    template <class F>
    void ForEachSystem(F&& f) {
        // By index: a step may create a system, which grows the list.
        for (size_t i = 0; i < orderedSystems_.size(); ++i) f(*orderedSystems_[i]);
    }

    template <class T>
    struct SystemSlot {
        uint64_t engine = 0;
        T* system = nullptr;
    };
    template <class T>
    static SystemSlot<T>& Slot() {
        static thread_local SystemSlot<T> slot;
        return slot;
    }
    template <class T>
    T* Remembered() const {
        SystemSlot<T>& slot = Slot<T>();
        return slot.engine == serial_ ? slot.system : nullptr;
    }
    template <class T>
    T& Remember(T& system) const {
        Slot<T>() = {serial_, &system};
        return system;
    }
    static inline std::atomic<uint64_t> nextSerial_{1};
    uint64_t serial_ = nextSerial_++;

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> behaviours_;  // creation order; null where removed
    bool behavioursDirty_ = false;
    std::vector<Ref<Component>> pendingStart_;
    std::vector<Ref<Component>> batchWake_;
    std::vector<Ref<Object>> destroyQueue_;
    int batchDepth_ = 0;
    uint64_t membership_ = 0;
    ChangeOwners changes_;
    double pendingTimeScale_ = 1;

    std::unordered_map<std::type_index, std::unique_ptr<EngineSystem>> systems_;
    std::vector<EngineSystem*> orderedSystems_;

    std::unique_ptr<Scene> activeScene_;
    Scene persistentScene_;
    std::vector<SceneEntry> sceneEntries_;
    int pendingLoad_ = -1;
    struct AsyncLoad {
        int buildIndex;
        std::shared_ptr<AsyncOperation> op;
    };
    std::vector<AsyncLoad> asyncLoads_;
    std::vector<std::pair<int, std::function<void(Scene&)>>> sceneLoaded_;
    int nextListenerId_ = 1;
    Engine* previous_ = nullptr;
};

// Free functions in the engine's style.
inline void Destroy(Object* object, float delay = 0) { Engine::Get().Destroy(object, delay); }
inline void DontDestroyOnLoad(GameObject* object) { Engine::Get().DontDestroyOnLoad(object); }

}  // namespace eng
