/*
 * Maps each event name to one type-erased listener list and recovers the concrete list with
 * dynamic_cast on later adds, removals and triggers. The public overloads turn an object and a
 * member function into a Listener or a CallbackKey, then go through AddListener or Find. The first
 * registration creates the list and fixes the name's form; removing the last listener leaves the
 * empty list in place, so the form holds until Clear.
 */
#pragma once
// String-keyed event bus of a scene: listeners without argument or with one typed argument.
// One name carries one form; using the other form on a known name is logged and changes nothing.
// Engine objects may be destroyed without unregistering (see event_info.h); plain objects may not.
#include <map>
#include <memory>
#include <string>

#include "engine/core/debug.h"
#include "runtime/event_info.h"
#include "runtime/single_component.h"

class EventCenter : public SingleComponent<EventCenter> {
public:
    std::map<std::string, std::unique_ptr<IEventInfo>> eventDic;

    template <class C>
    void AddEventListener(const std::string& name, C* target, void (C::*op)()) {
        AddListener<>(name, Listener<>::Of(target, op));
    }
    template <class T, class C>
    void AddEventListener(const std::string& name, C* target, void (C::*op)(T)) {
        AddListener<T>(name, Listener<T>::Of(target, op));
    }
    template <class C>
    void RemoveEventListener(const std::string& name, C* target, void (C::*op)()) {
        if (auto* info = Find<>(name)) info->Remove(CallbackKey::Of(target, op));
    }
    template <class T, class C>
    void RemoveEventListener(const std::string& name, C* target, void (C::*op)(T)) {
        if (auto* info = Find<T>(name)) info->Remove(CallbackKey::Of(target, op));
    }

    void EventTrigger(const std::string& name) {
        if (auto* info = Find<>(name)) info->Invoke();
    }
    // T is deduced from the argument and must match the listener's parameter type exactly: a
    // trigger with 5 looks for an int list, so a listener taking long or const int& counts as
    // another form and is not called.
    template <class T>
    void EventTrigger(const std::string& name, T info) {
        if (auto* e = Find<T>(name)) e->Invoke(info);
    }

    void Clear() { eventDic.clear(); }

private:
    template <class... Args>
    void AddListener(const std::string& name, Listener<Args...> l) {
        auto it = eventDic.find(name);
        if (it == eventDic.end()) {
            auto info = std::make_unique<EventInfoOf<Args...>>();
            info->Add(std::move(l));
            eventDic.emplace(name, std::move(info));
            return;
        }
        if (auto* info = dynamic_cast<EventInfoOf<Args...>*>(it->second.get())) info->Add(std::move(l));
        else WrongForm(name);
    }
    // Null means either an unknown name, which stays silent, or a wrong form, which is logged; the
    // callers do nothing in both cases.
    template <class... Args>
    EventInfoOf<Args...>* Find(const std::string& name) {
        auto it = eventDic.find(name);
        if (it == eventDic.end()) return nullptr;
        auto* info = dynamic_cast<EventInfoOf<Args...>*>(it->second.get());
        if (!info) WrongForm(name);
        return info;
    }
    static void WrongForm(const std::string& name) {
        eng::Debug::LogError("event.form", "event \"" + name + "\" is registered with another argument form");
    }
};
