#pragma once
// Listener lists of the event centre. A listener is a (target, operation) pair so that removal
// can find the registration equal to the one given, the way multicast callbacks compare.
#include <cstring>
#include <functional>
#include <string>
#include <typeindex>
#include <vector>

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
};

template <class... Args>
class EventInfoOf : public IEventInfo {
public:
    std::vector<Listener<Args...>> actions;

    void Add(Listener<Args...> l) { actions.push_back(std::move(l)); }
    // Takes out the most recent equal registration; nothing if there is none.
    void Remove(const CallbackKey& key) {
        for (auto it = actions.rbegin(); it != actions.rend(); ++it)
            if (it->key == key) {
                actions.erase(std::next(it).base());
                return;
            }
    }
    void Invoke(Args... args) {
        auto snapshot = actions;  // a listener may add or remove listeners
        for (auto& l : snapshot) l.fn(args...);
    }
};

using EventInfo = EventInfoOf<>;
template <class T>
using EventInfoT = EventInfoOf<T>;
