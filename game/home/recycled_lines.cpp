/*
 * Covers a long vertical list with a few line objects. Get makes lines through the pool, and each
 * newly created one also enters the queue; Follow then compares the scroll position with
 * preShowIndex and shifts one object per step between the queue's ends. The caller's callbacks
 * read a neighbour's id and fill the moved line, so ids stay consecutive along the queue.
 */
#include "home/recycled_lines.h"

#include "engine/core/engine.h"

void RecycledLines::Reset() {
    while (queue.Count > 0) queue.RemoveFirst();
    // The callbacks test go because CreateLine returns null without a prefab or container.
    pool_ = std::make_unique<eng::ObjectPool<eng::GameObject*>>(
        [this] { return CreateLine(); }, [](eng::GameObject*& go) { if (go) go->SetActive(true); },
        [](eng::GameObject*& go) { if (go) go->SetActive(false); },
        [](eng::GameObject*& go) { if (go) eng::Destroy(go); }, POOL_CAPACITY, POOL_KEPT);
}

eng::GameObject* RecycledLines::Get() { return pool_ ? pool_->Get() : nullptr; }

eng::GameObject* RecycledLines::CreateLine() {
    if (!levelLinePrefab || !content) return nullptr;
    eng::GameObject* line = eng::Instantiate(levelLinePrefab, content.get());
    line->rectTransform()->anchoredPosition = lastPos;
    queue.AddFirst(line);
    // The next line is created one step higher, which is why AddFirst keeps the queue ordered from
    // highest to lowest.
    lastPos.y += lineHigh;
    return line;
}

// With lineHigh 400, lineOffest 0 and the container at y -900, 900 / 400 = 2.25 is cut to 2 and
// the result is 3.
int RecycledLines::GetShowIndex() const {
    if (!content || !(lineHigh > 0)) return 0;
    return static_cast<int>((-content->anchoredPosition.y - lineOffest) / lineHigh) + 1;
}

void RecycledLines::Follow(const ShowFn& show, const IdFn& idOf) {
    const int s = GetShowIndex();
    while (preShowIndex < s && queue.Count > 1) {
        isup = true;
        BackToTop(show, idOf);
        ++preShowIndex;
    }
    while (preShowIndex > s && queue.Count > 1) {
        isup = false;
        FrontToBottom(show, idOf);
        --preShowIndex;
    }
}

void RecycledLines::BackToTop(const ShowFn& show, const IdFn& idOf) {
    // The neighbour is read before the removal, since the moved line takes its position and id
    // from it.
    eng::Ref<eng::GameObject> front = queue.first->Value;
    auto back = queue.RemoveLast();
    if (!back || !*back || !front) return;
    eng::RectTransform* rt = (*back)->rectTransform();
    rt->anchoredPosition = front->rectTransform()->anchoredPosition + eng::Vector2{0, lineHigh};
    show(back->get(), idOf(front.get()) + 1);
    if (reorderSiblings) rt->SetAsLastSibling();
    queue.AddFirst(*back);
}

void RecycledLines::FrontToBottom(const ShowFn& show, const IdFn& idOf) {
    eng::Ref<eng::GameObject> last = queue.last->Value;
    auto front = queue.RemoveFirst();
    if (!front || !*front || !last) return;
    eng::RectTransform* rt = (*front)->rectTransform();
    rt->anchoredPosition = last->rectTransform()->anchoredPosition - eng::Vector2{0, lineHigh};
    show(front->get(), idOf(last.get()) - 1);
    if (reorderSiblings) rt->SetSiblingIndex(1);
    queue.AddLast(*front);
}
