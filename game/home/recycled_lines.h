#pragma once
// The recycling behind the scrolling lists of the home (the level map, the room list): a few
// line objects in a double-ended queue, the highest at the front, moved from one end to the other
// as the list scrolls past them, and a pool that creates them.
#include <functional>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object_pool.h"
#include "engine/core/prefab.h"
#include "engine/core/rect_transform.h"
#include "engine/core/ref.h"
#include "runtime/dequeue.h"

class RecycledLines {
public:
    using ShowFn = std::function<void(eng::GameObject* line, int id)>;
    using IdFn = std::function<int(eng::GameObject* line)>;

    static constexpr int POOL_CAPACITY = 4;
    static constexpr int POOL_KEPT = 4;

    const eng::Prefab* levelLinePrefab = nullptr;
    eng::Ref<eng::RectTransform> content;
    eng::Vector2 lastPos{};
    float lineHigh = 400;
    float lineOffest = 0;
    int preShowIndex = 0;
    bool isup = false;
    bool reorderSiblings = true;  // moved lines change their drawing order
    Dequeue<eng::Ref<eng::GameObject>> queue;

    // A new pool and an empty queue; lines then come from Get.
    void Reset();
    // A line from the pool: created at lastPos at the front of the queue, or a parked one.
    eng::GameObject* Get();
    // Which line sits lowest in the view: from the container's position.
    int GetShowIndex() const;
    // Moves lines from one end to the other until preShowIndex is the show index.
    void Follow(const ShowFn& show, const IdFn& idOf);
    eng::GameObject* Front() const { return queue.first ? queue.first->Value.get() : nullptr; }

private:
    std::unique_ptr<eng::ObjectPool<eng::GameObject*>> pool_;

    eng::GameObject* CreateLine();
    void BackToTop(const ShowFn& show, const IdFn& idOf);
    void FrontToBottom(const ShowFn& show, const IdFn& idOf);
};
