#pragma once
// Animation parameters with reactions in place of a state machine: a template registers what a
// trigger or a boolean change does (usually start a tween), and the game sets parameters by
// name. Reactions run while the animator is active and enabled; a trigger set meanwhile waits,
// and deactivating the object resets every parameter, as pooled objects expect.
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"

namespace eng {

class Animator : public Component {
public:
    float speed = 1;
    bool keepAnimatorStateOnDisable = false;

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool IsTriggerSet(const std::string& name) const;
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;
    // Runs the state's reactions at once.
    void Play(const std::string& state);

    void OnTrigger(const std::string& name, std::function<void()> reaction);
    void OnBool(const std::string& name, std::function<void(bool)> reaction);
    void OnFloat(const std::string& name, std::function<void(float)> reaction);
    void OnState(const std::string& state, std::function<void()> reaction);

    void OnEnable() override;
    void OnDisable() override;

private:
    struct BoolParam {
        bool value = false;
        bool applied = false;  // what the reactions last saw
    };
    bool Live() const { return isActiveAndEnabled(); }
    void FireTrigger(const std::string& name);
    void ApplyBool(const std::string& name, BoolParam& p);
    void FlushPending();

    std::unordered_map<std::string, bool> triggers_;
    std::unordered_map<std::string, BoolParam> bools_;
    std::unordered_map<std::string, float> floats_;
    std::unordered_map<std::string, int> ints_;
    std::unordered_map<std::string, std::vector<std::function<void()>>> onTrigger_;
    std::unordered_map<std::string, std::vector<std::function<void(bool)>>> onBool_;
    std::unordered_map<std::string, std::vector<std::function<void(float)>>> onFloat_;
    std::unordered_map<std::string, std::vector<std::function<void()>>> onState_;
};

}  // namespace eng
