/*
 * Owns the objects, systems and scenes and runs the frame loop over them. Frame() fixes the order:
 * starts, fixed steps, updates, late updates, layout, rendering, and only then queued destroys and
 * scene switches. Hooks may create, destroy or switch scenes at nearly any point, so such requests
 * go into queues that are swapped out before they are worked through, and the update list keeps
 * its positions until the frame ends. Components wake through Wake(), at once or when a batch
 * ends, and leave through RemoveComponent() or RemoveObject().
 */
#include "engine/core/engine.h"

#include <algorithm>

#include "engine/core/change_marks.h"
#include "engine/core/component.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"

namespace eng {
namespace {
Engine* gCurrent = nullptr;
// Caps the rounds in which hooks may keep queuing more starts or destroys within one call; what is
// left over waits for the next call.
constexpr int kMaxStartRounds = 64;
// 20 steps of 0.02 s cover 0.4 s. Clock::Advance() lets in at most 0.3333333 s, so at time scale 1
// the cap is not reached.
constexpr int kMaxFixedSteps = 20;
constexpr const char* kTransformDestroy = "a transform cannot be destroyed; destroy its object instead";

bool IsTransform(const Object* object) {
    auto* c = dynamic_cast<const Component*>(object);
    return c && c->gameObject && c == c->gameObject->transform();
}
}  // namespace

Engine::Engine() : activeScene_(std::make_unique<Scene>()) {
    // Engines nest: the one before is kept here and made current again by the destructor, so they
    // must be destroyed in reverse order.
    previous_ = gCurrent;
    gCurrent = this;
    persistentScene_.name = "DontDestroyOnLoad";
    activeScene_->name = "Untitled";
    activeScene_->isLoaded = true;
}

Engine::~Engine() {
    // Hooks that run during teardown reach their engine through Get(), so this one has to be
    // current.
    gCurrent = this;
    // Routine frames first: they may refer to the components removed below.
    scheduler.Clear();
    // The roots are collected first because RemoveObject() reorders objects_.
    std::vector<GameObject*> roots;
    for (auto& o : objects_)
        if (!o->transform()->parent()) roots.push_back(o.get());
    for (GameObject* r : roots) RemoveObject(r);
    // OnDisable() and OnDestroy() hooks may have started routines after the first clear.
    scheduler.Clear();
    objects_.clear();
    serial_ = nextSerial_++;  // what the lookups remember is going
    orderedSystems_.clear();
    systems_.clear();
    gCurrent = previous_;
}

Engine& Engine::Get() {
    if (!gCurrent) {
        Debug::LogError("engine.none", "no engine is running; construct an eng::Engine first");
        std::abort();
    }
    return *gCurrent;
}

Engine* Engine::current() { return gCurrent; }

void Engine::AddSystem(std::type_index type, std::unique_ptr<EngineSystem> system) {
    EngineSystem* raw = system.get();
    systems_.emplace(type, std::move(system));
    orderedSystems_.push_back(raw);
    // The sort is stable, so systems with equal order() run in the order they were added.
    std::stable_sort(orderedSystems_.begin(), orderedSystems_.end(),
                     [](EngineSystem* a, EngineSystem* b) { return a->order() < b->order(); });
}

// ---- frame ----------------------------------------------------------------------------------

void Engine::Frame(double dt) {
    // A time scale set during a frame waits until the next one, so the whole frame runs with one
    // value.
    clock.timeScale = pendingTimeScale_;
    clock.Advance(dt);
    input.BeginFrame();
    RunStarts();
    FixedSteps();
    ForEachSystem([](EngineSystem& s) { s.OnPreUpdate(); });
    UpdatePass(false);
    ForEachSystem([](EngineSystem& s) { s.OnUpdate(); });
    DelayedCallPoint();
    UpdatePass(true);
    ForEachSystem([](EngineSystem& s) { s.OnLateUpdate(); });
    DelayedCallPoint();
    ForEachSystem([](EngineSystem& s) { s.OnLayout(); });
    ForEachSystem([](EngineSystem& s) { s.OnRender(); });
    scheduler.RunEndOfFrame();
    ForEachSystem([](EngineSystem& s) { s.OnEndOfFrame(); });
    ProcessDestroyQueue();
    SceneActivationStep();
    // Comes last because the update passes go by position in the list.
    CompactBehaviours();
}

void Engine::FixedSteps() {
    int steps = 0;
    // A frame of 0.05 s adds 35,280,000 ticks to an empty accumulator. Two steps of 14,112,000
    // run, and the 7,056,000 left (0.01 s) count towards the next frame.
    while (clock.fixedAccumulator >= Clock::kFixedStep && steps < kMaxFixedSteps) {
        clock.fixedAccumulator -= Clock::kFixedStep;
        ++steps;
        clock.inFixedStep = true;
        ForEachSystem([](EngineSystem& s) { s.OnFixedStep(); });
        clock.inFixedStep = false;
        ProcessDestroyQueue();
    }
    // At the cap the remaining backlog is dropped, or a slow stretch would load the following
    // frames with full rounds of steps as well.
    if (steps == kMaxFixedSteps) clock.fixedAccumulator = 0;
}

void Engine::UpdatePass(bool late) {
    // The length is taken once, so components added during the pass wait for the next one. Those
    // removed during it leave a null in their slot.
    for (size_t i = 0, n = behaviours_.size(); i < n; ++i) {
        Component* c = behaviours_[i];
        if (!c || !c->started_ || !c->enabled_ || !c->gameObject->activeInHierarchy_) continue;
        if (late) {
            if (c->hasLateUpdate_) c->LateUpdate();
        } else if (c->hasUpdate_) {
            c->Update();
        }
    }
}

void Engine::DelayedCallPoint() {
    scheduler.RunPoint();
    // Destroys come before starts, so a component queued for destruction by a delayed call is gone
    // before its Start() would run.
    ProcessDestroyQueue();
    RunStarts();
}

void Engine::RunStarts() {
    for (int round = 0; round < kMaxStartRounds && !pendingStart_.empty(); ++round) {
        std::vector<Ref<Component>> list;
        // Start() may queue more components; swapping the list out keeps this loop's vector still
        // and leaves them to the next round.
        list.swap(pendingStart_);
        for (auto& ref : list) {
            Component* c = ref.get();
            if (!c) continue;
            // Cleared before the checks, so a component skipped here for being disabled can be
            // queued again by Wake() once it is enabled.
            c->startQueued_ = false;
            if (c->started_ || !c->enabled_ || !c->gameObject->activeInHierarchy_) continue;
            // Set before the call: if Start() turns the component off and on, Wake() must not
            // queue it a second time.
            c->started_ = true;
            c->Start();
        }
        ProcessDestroyQueue();
    }
}

void Engine::CompactBehaviours() {
    if (!behavioursDirty_) return;
    behavioursDirty_ = false;
    size_t w = 0;
    for (size_t r = 0; r < behaviours_.size(); ++r) {
        if (!behaviours_[r]) continue;
        // The stored index has to follow the move, since removal finds the slot by it. [A, null,
        // B] becomes [A, B], and B's index goes from 2 to 1.
        behaviours_[r]->behaviourIndex_ = w;
        behaviours_[w++] = behaviours_[r];
    }
    behaviours_.resize(w);
}

size_t Engine::activeComponentCount() const {
    size_t n = 0;
    for (Component* c : behaviours_)
        if (c && c->isActiveAndEnabled()) ++n;
    return n;
}

// ---- object model -----------------------------------------------------------------------------

GameObject* Engine::CreateObject(std::string name, Transform* parent, bool withRect) {
    auto owned = std::unique_ptr<GameObject>(new GameObject());
    GameObject* go = owned.get();
    go->name = std::move(name);
    // The object's place in objects_, which lets RemoveObject() find it without a search. Anything
    // that moves an object in that list must update it.
    go->ownerIndex_ = objects_.size();
    // New objects join the active scene, which is why SwitchScene() installs the new scene before
    // it runs the builder.
    go->scene_ = activeScene_.get();
    objects_.push_back(std::move(owned));
    std::unique_ptr<Transform> t = withRect ? std::make_unique<RectTransform>() : std::make_unique<Transform>();
    go->transform_ = t.get();
    t->gameObject = go;
    t->hasUpdate_ = t->hasLateUpdate_ = false;
    t->size_ = withRect ? sizeof(RectTransform) : sizeof(Transform);
    ++membership_;
    go->components_.push_back(std::move(t));
    go->ComponentsChanged();
    if (parent) go->transform_->SetParent(parent, false);
    return go;
}

void Engine::OnComponentAdded(Component* c) {
    ++membership_;
    ChangeMarks::Mark(c);
    if (c->hasUpdate_ || c->hasLateUpdate_) {
        c->behaviourIndex_ = behaviours_.size();
        behaviours_.push_back(c);
    }
    if (!c->gameObject->activeInHierarchy_) return;
    // Inside a batch the wake is put off, so that Awake() finds the objects built after this one
    // too.
    if (batchDepth_ > 0)
        batchWake_.emplace_back(c);
    else
        Wake(c);
}

void Engine::Wake(Component* c) {
    if (!c->awoken_) {
        c->awoken_ = true;
        c->Awake();
    }
    // Checked after Awake(), which runs even for a disabled component and may itself have
    // disabled, deactivated or destroyed it.
    if (c->isMarkedForDestroy() || !c->enabled_ || !c->gameObject->activeInHierarchy_) return;
    c->OnEnable();
    // startQueued_ keeps a component that is switched off and on before its first Start() from
    // being queued twice.
    if (!c->started_ && !c->startQueued_) {
        c->startQueued_ = true;
        pendingStart_.emplace_back(c);
    }
}

void Engine::EndBatch() {
    // Batches nest and only the outermost end wakes anything. A call without an open batch does
    // nothing.
    if (batchDepth_ == 0 || --batchDepth_ > 0) return;
    std::vector<Ref<Component>> list;
    list.swap(batchWake_);
    for (auto& ref : list) {
        Component* c = ref.get();
        // A component can be listed twice when its object is turned off and on within the batch,
        // so one that is already awake is passed over.
        if (c && c->gameObject->activeInHierarchy_ && !c->awoken_) Wake(c);
    }
}

void Engine::OnActivated(GameObject* go) {
    ChangeMarks::Mark(go);
    std::vector<Component*> comps;
    // Copied because a hook may add components, which can move the storage of the object's own
    // list.
    for (auto& c : go->components_) comps.push_back(c.get());
    for (Component* c : comps) {
        if (c == go->transform_) continue;
        if (batchDepth_ > 0 && !c->awoken_)
            batchWake_.emplace_back(c);
        else
            Wake(c);
    }
}

void Engine::OnDeactivated(GameObject* go) {
    ChangeMarks::Mark(go);
    std::vector<Component*> comps;
    for (auto& c : go->components_) comps.push_back(c.get());
    for (Component* c : comps) {
        if (c == go->transform_) continue;
        if (c->awoken_ && c->enabled_) c->OnDisable();
        // Deactivating the object stops the routines of its disabled components too. Disabling a
        // single component, in OnEnabledChanged(), leaves its routines running.
        scheduler.StopAll(c);
    }
}

void Engine::OnEnabledChanged(Component* c, bool enabled) {
    ChangeMarks::Mark(c);
    // For an inactive object or a component still waiting to wake, the flag alone is enough:
    // Wake() reads it later.
    if (!c->gameObject->activeInHierarchy_ || !c->awoken_) return;
    if (enabled) {
        Wake(c);
    } else {
        c->OnDisable();
    }
}

void Engine::Destroy(Object* object, double delay) {
    if (!object) return;
    if (IsTransform(object)) {
        ENG_ASSERT(false, kTransformDestroy);
        return;
    }
    if (delay > 0) {
        scheduler.DestroyLater(object, delay);
        return;
    }
    if (object->markedForDestroy_) return;
    // The object stays alive until the queue is processed, but the mark already keeps it from
    // being queued twice and stops Wake() from enabling it.
    object->markedForDestroy_ = true;
    destroyQueue_.emplace_back(object);
}

void Engine::DestroyImmediate(Object* object) {
    if (auto* go = dynamic_cast<GameObject*>(object)) RemoveObject(go);
    else if (auto* c = dynamic_cast<Component*>(object)) RemoveComponent(c);
}

void Engine::ProcessDestroyQueue() {
    for (int round = 0; round < kMaxStartRounds && !destroyQueue_.empty(); ++round) {
        std::vector<Ref<Object>> list;
        list.swap(destroyQueue_);
        // An entry may have gone with something earlier in the list, such as a component whose
        // object was destroyed first; its Ref then gives null.
        for (auto& ref : list)
            if (Object* o = ref.get()) DestroyImmediate(o);
    }
}

void Engine::RemoveComponent(Component* c) {
    GameObject* go = c->gameObject;
    ++membership_;
    // The mark goes on the object, as the component's own address will belong to nothing by the
    // time marks are traced back.
    ChangeMarks::Mark(go);
    if (c == go->transform_) {
        ENG_ASSERT(false, kTransformDestroy);
        return;
    }
    if (c->awoken_) {
        if (c->enabled_ && go->activeInHierarchy_) c->OnDisable();
        c->OnDestroy();
    }
    // Comes after the hooks, which may have started routines or scheduled calls of their own.
    scheduler.ForgetOwner(c);
    ForEachSystem([c](EngineSystem& s) { s.OnObjectRemoved(c); });
    // Components outside the update list keep an index of -1, which as a size_t is too large to
    // pass the first test.
    if (c->behaviourIndex_ < behaviours_.size() && behaviours_[c->behaviourIndex_] == c) {
        // The slot is emptied rather than erased, because an update pass may be walking the list
        // right now.
        behaviours_[c->behaviourIndex_] = nullptr;
        behavioursDirty_ = true;
    }
    auto& list = go->components_;
    auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
    // Erasing the owning pointer deletes the component, so c must not be used from here on.
    if (it != list.end()) list.erase(it);
    go->ComponentsChanged();
}

void Engine::RemoveObject(GameObject* go) {
    ++membership_;
    // What the object drew goes with it; what drew around it is redone.
    if (Transform* p = go->transform_->parent_) ChangeMarks::Mark(p->gameObject);
    else ChangeMarks::MarkMembership();
    // Children first, so a child's hooks still see its parent.
    std::vector<Transform*> kids = go->transform_->children();
    for (Transform* k : kids) RemoveObject(k->gameObject);
    std::vector<Component*> comps;
    for (auto& c : go->components_)
        if (c.get() != go->transform_) comps.push_back(c.get());
    // OnDisable() runs on all the components before the first OnDestroy(), and none is freed until
    // both loops are done, so hooks can still use their siblings.
    for (Component* c : comps)
        if (c->awoken_ && c->enabled_ && go->activeInHierarchy_) c->OnDisable();
    for (Component* c : comps)
        if (c->awoken_) c->OnDestroy();
    for (Component* c : comps) {
        scheduler.ForgetOwner(c);
        ForEachSystem([c](EngineSystem& s) { s.OnObjectRemoved(c); });
        if (c->behaviourIndex_ < behaviours_.size() && behaviours_[c->behaviourIndex_] == c) {
            behaviours_[c->behaviourIndex_] = nullptr;
            behavioursDirty_ = true;
        }
    }
    ForEachSystem([go](EngineSystem& s) { s.OnObjectRemoved(go->transform_); });
    ForEachSystem([go](EngineSystem& s) { s.OnObjectRemoved(go); });
    // Hooks may have added children; they go too.
    for (Transform* k : std::vector<Transform*>(go->transform_->children())) RemoveObject(k->gameObject);
    if (Transform* p = go->transform_->parent_) std::erase(p->children_, go->transform_);
    go->transform_->parent_ = nullptr;
    size_t idx = go->ownerIndex_;
    if (idx < objects_.size() && objects_[idx].get() == go) {
        // Taken out of the list first, so the destructors below run when objects_ is already
        // consistent again.
        std::unique_ptr<GameObject> doomed = std::move(objects_[idx]);
        if (idx + 1 != objects_.size()) {
            // The last object fills the gap instead of the rest shifting down: removing index 1 of
            // 4 moves the object at 3 to 1. The list therefore does not keep creation order.
            objects_[idx] = std::move(objects_.back());
            objects_[idx]->ownerIndex_ = idx;
        }
        objects_.pop_back();
        // Components go in reverse order of creation, the transform last.
        while (!doomed->components_.empty()) {
            doomed->ComponentsChanged();  // a destructor may still look its siblings up
            doomed->components_.pop_back();
        }
        doomed->ComponentsChanged();
    }
}

void Engine::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    GameObject* root = object->transform_->root()->gameObject;
    if (root != object) Debug::LogWarning("engine.persist", "DontDestroyOnLoad works on root objects only");
    // SwitchScene() chooses what to remove by the scene of the roots, so changing the root keeps
    // everything below it as well. Called on a child, this keeps the child's whole tree.
    root->scene_ = &persistentScene_;
}

std::vector<GameObject*> Engine::RootObjects(const Scene* scene) const {
    std::vector<GameObject*> out;
    for (auto& o : objects_)
        if (!o->transform_->parent() && o->scene_ == scene) out.push_back(o.get());
    // Removals shuffle objects_, so the result is sorted to give a steady order.
    std::sort(out.begin(), out.end(), [](GameObject* a, GameObject* b) { return a->slot() < b->slot(); });
    return out;
}

// ---- application notifications -------------------------------------------------------------------

template <class F>
static void ForEachAwake(std::vector<std::unique_ptr<GameObject>>& objects, F&& f) {
    std::vector<Ref<Component>> comps;
    for (auto& o : objects)
        if (o->activeInHierarchy())
            for (auto& c : o->components())
                if (c->enabled()) comps.emplace_back(c.get());
    // Hooks run only after the walk is finished, and through Refs, so they may create or destroy
    // objects without upsetting the loops above.
    for (auto& r : comps)
        if (Component* c = r.get()) f(c);
}

void Engine::SendApplicationPause(bool paused) {
    ForEachAwake(objects_, [paused](Component* c) { c->OnApplicationPause(paused); });
}
void Engine::SendApplicationFocus(bool focused) {
    ForEachAwake(objects_, [focused](Component* c) { c->OnApplicationFocus(focused); });
}
void Engine::SendApplicationQuit() {
    ForEachAwake(objects_, [](Component* c) { c->OnApplicationQuit(); });
}

// ---- scenes -----------------------------------------------------------------------------------

int Engine::RegisterScene(const std::string& name, std::function<void(Scene&)> builder) {
    int existing = FindScene(name);
    if (existing >= 0) {
        // A known name gets the new builder but keeps its place, so build indexes already handed
        // out stay valid.
        sceneEntries_[static_cast<size_t>(existing)].builder = std::move(builder);
        return existing;
    }
    sceneEntries_.push_back({name, std::move(builder)});
    return static_cast<int>(sceneEntries_.size()) - 1;
}

int Engine::FindScene(const std::string& name) const {
    for (size_t i = 0; i < sceneEntries_.size(); ++i)
        if (sceneEntries_[i].name == name) return static_cast<int>(i);
    return -1;
}

void Engine::RequestLoad(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= sceneCount()) {
        Debug::LogError("scene.unknown", "LoadScene: no scene at build index " + std::to_string(buildIndex));
        return;
    }
    // Only noted here; the switch happens at the end of the frame. A second request before then
    // replaces the first.
    pendingLoad_ = buildIndex;
}

std::shared_ptr<AsyncOperation> Engine::RequestLoadAsync(int buildIndex) {
    auto op = std::make_shared<AsyncOperation>();
    if (buildIndex < 0 || buildIndex >= sceneCount()) {
        Debug::LogError("scene.unknown", "LoadSceneAsync: no scene at build index " + std::to_string(buildIndex));
        // The operation comes back already done, so a routine that awaits it goes on instead of
        // waiting for a load that will not happen.
        op->Complete();
        return op;
    }
    asyncLoads_.push_back({buildIndex, op});
    return op;
}

int Engine::AddSceneLoadedListener(std::function<void(Scene&)> fn) {
    int id = nextListenerId_++;
    sceneLoaded_.emplace_back(id, std::move(fn));
    return id;
}

void Engine::RemoveSceneLoadedListener(int id) {
    std::erase_if(sceneLoaded_, [id](auto& p) { return p.first == id; });
}

void Engine::LoadFirstScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= sceneCount()) {
        Debug::LogError("scene.unknown", "LoadFirstScene: no scene at build index " + std::to_string(buildIndex));
        return;
    }
    // Switches on the spot rather than at the end of the frame, removing the current scene's
    // objects before it returns.
    SwitchScene(buildIndex);
}

void Engine::SceneActivationStep() {
    if (pendingLoad_ >= 0) {
        // Cleared before the switch, so a load requested by the new scene's builder or a listener
        // is kept for the next frame.
        int index = std::exchange(pendingLoad_, -1);
        SwitchScene(index);
    }
    if (asyncLoads_.empty()) return;
    AsyncLoad& load = asyncLoads_.front();
    // Progress goes 0, 0.45, 0.9 over two frames, and the third may switch. Only the front load
    // moves, so one held back by allowSceneActivation also holds up those behind it.
    if (load.op->progress < 0.9f) {
        load.op->progress = std::min(0.9f, load.op->progress + 0.45f);
        return;
    }
    if (!load.op->allowSceneActivation) return;
    // Moved out of the queue before switching: code run by the switch may request another load,
    // and the growing vector would leave the reference dangling.
    AsyncLoad done = std::move(load);
    asyncLoads_.erase(asyncLoads_.begin());
    SwitchScene(done.buildIndex);
    // Completed after the switch, so callbacks find the new scene in place.
    done.op->Complete();
}

void Engine::SwitchScene(int buildIndex) {
    // Objects moved to the persistent scene are not among these roots and live on.
    for (GameObject* root : RootObjects(activeScene_.get())) RemoveObject(root);
    // Clears what was queued before or during the removal, so no old request is left when the new
    // scene is built.
    ProcessDestroyQueue();
    activeScene_ = std::make_unique<Scene>();
    const SceneEntry& entry = sceneEntries_[static_cast<size_t>(buildIndex)];
    activeScene_->name = entry.name;
    activeScene_->buildIndex = buildIndex;
    // The batch holds back Awake() and OnEnable() until the builder has made the whole scene.
    BeginBatch();
    if (entry.builder) entry.builder(*activeScene_);
    EndBatch();
    activeScene_->isLoaded = true;
    // Copied so that a listener may add or remove listeners while they are being called.
    auto listeners = sceneLoaded_;
    for (auto& [id, fn] : listeners) fn(*activeScene_);
}

}  // namespace eng
