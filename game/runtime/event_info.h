#pragma once
// Listener lists of the event centre. A listener is a (target, operation) pair so that removal
// can find the registration equal to the one given, the way multicast callbacks compare.
//
// A target that is an engine object is held by its handle: once it is gone its listeners are
// skipped, and dropped at the next change or trigger of their list. Plain targets are called as
// given and must unregister themselves.
#include <cstring>
#include <functional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"

class IEventInfo {
public:
    virtual ~IEventInfo() = default;
};

// Identity of an operation on a target: the object and the bytes of the member pointer.
struct CallbackKey {
    const void* target = nullptr;
    std::type_index type = typeid(void);
    std::string op;
    bool operator==(const CallbackKey&) const = default;

    template <class C, class F>
    static CallbackKey Of(const C* target, F member) {
        CallbackKey k;
        k.target = target;
        k.type = typeid(F);
        k.op.assign(reinterpret_cast<const char*>(&member), sizeof(member));
        return k;
    }
};

template <class... Args>
struct Listener {
    CallbackKey key;
    std::function<void(Args...)> fn;
    eng::Ref<eng::Object> owner;  // the engine object the listener dies with
    bool owned = false;

    bool Dead() const { return owned && !owner; }

    template <class C>
    static Listener Of(C* target, void (C::*op)(Args...)) {
        Listener l{CallbackKey::Of(target, op), {}, {}, false};
        if constexpr (std::is_base_of_v<eng::Object, C>) {
            l.owner = target;
            l.owned = true;
            // Resolved at each call: an earlier listener may have destroyed this one at once.
            l.fn = [ref = eng::Ref<C>(target), op](Args... args) {
                if (C* t = ref.get()) (t->*op)(args...);
            };
        } else {
            l.fn = [target, op](Args... args) { (target->*op)(args...); };
        }
        return l;
    }
};

template <class... Args>
class EventInfoOf : public IEventInfo {
public:
    std::vector<Listener<Args...>> actions;

    void Add(Listener<Args...> l) {
        Prune();
        actions.push_back(std::move(l));
    }
    // Takes out the most recent equal registration; nothing if there is none. Dead entries go
    // first, so a new object at a dead one's address cannot match it.
    void Remove(const CallbackKey& key) {
        Prune();
        for (auto it = actions.rbegin(); it != actions.rend(); ++it)
            if (it->key == key) {
                actions.erase(std::next(it).base());
                return;
            }
    }
    // Walks a copy, since a listener may add or remove listeners, clear the centre or destroy it;
    // nothing of this list is touched once the first listener has run.
    void Invoke(Args... args) {
        Prune();
        auto snapshot = actions;
        for (auto& l : snapshot) l.fn(args...);
    }

private:
    void Prune() {
        std::erase_if(actions, [](const Listener<Args...>& l) { return l.Dead(); });
    }
};

using EventInfo = EventInfoOf<>;
template <class T>
using EventInfoT = EventInfoOf<T>;
