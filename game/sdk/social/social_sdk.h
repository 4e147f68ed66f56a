#pragma once
// The social SDK as a desktop can have it: initialisation and app-activation reports, each
// appended as one JSON line to "social_events.jsonl" in the private data folder, so a person can
// read when the game reported itself active.
#include <functional>
#include <string>

namespace socialsdk {

class SocialSdk {
public:
    static constexpr const char* kEventsFile = "social_events.jsonl";

    static SocialSdk& Get();
    static std::string EventsPath();

    bool IsInitialized() const { return initialized_; }
    // Completes at once; the callback runs after the SDK counts as initialised. A second call only
    // runs the callback.
    void Init(const std::function<void()>& onInitComplete = {});
    // False when the SDK is not initialised yet (nothing is written) or the line could not be
    // appended.
    bool ActivateApp();

    // Back to the uninitialised state (tests).
    void Reset() { initialized_ = false; }

private:
    SocialSdk() = default;
    static bool Write(const char* event);

    bool initialized_ = false;
};

}  // namespace socialsdk
