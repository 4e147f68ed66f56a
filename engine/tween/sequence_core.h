#pragma once
// A timeline of nested tweens and callbacks. Children are visited in start order; each one
// reached goes to (timeline position - its start), so a nested tween captures its start values
// when the timeline reaches it. The sequence's ease warps the timeline.
#include <vector>

#include "engine/tween/tween_core.h"

namespace eng {

class SequenceCore : public TweenCore {
public:
    SequenceCore();

    // Each returns false when the add is refused (the sequence already ran, a bad child).
    bool Append(TweenCore* child);
    bool Join(TweenCore* child);
    bool Insert(double at, TweenCore* child);
    bool Prepend(TweenCore* child);
    bool AppendInterval(double interval);
    bool PrependInterval(double interval);
    bool AppendCallback(Callback fn);
    bool InsertCallback(double at, Callback fn);
    bool JoinCallback(Callback fn);
    bool PrependCallback(Callback fn);

    template <class F>
    void ForEachChild(F&& f) const {
        for (const Item& item : items_)
            if (item.tween) f(item.tween);
    }

protected:
    bool Startup() override;
    void ApplyAt(int loopIndex, double pos, CallbackMode mode) override;
    void BeforeFirstUpdate() override;
    void Rewind() override;

private:
    struct Item {
        TweenCore* tween = nullptr;  // null for callbacks and dropped children
        Callback callback;
        double start = 0;
        double end = 0;
        bool isCallback = false;
    };

    bool CanAdd(const TweenCore* child) const;
    void Place(TweenCore* child, double at);
    void AddCallbackAt(double at, Callback fn);
    void Shift(double by);
    bool BackLeg(int loopIndex) const { return loopType == LoopType::Yoyo && (loopIndex & 1); }
    double Warp(double t) const;
    void MoveTimeline(double to, CallbackMode mode);
    void Forward(double from, double to, CallbackMode mode);
    void Backward(double from, double to, CallbackMode mode);
    void Visit(Item& item, double local, CallbackMode mode);
    void Drop(Item& item);
    void NextLoop();
    void PreviousLoop();

    std::vector<Item> items_;
    double lastInsert_ = 0;
    double timeline_ = 0;  // warped position the children were last moved to
    int timelineLoop_ = 0;
    bool fresh_ = true;    // callbacks at the current position are still due (loop start)
};

}  // namespace eng
