#pragma once
// The same main-thread hand-off as ThreadedCallback, as a component kept across scene loads.
#include <functional>
#include <mutex>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

class ThreadedCallbackManager : public eng::Component {
public:
    using Callback = std::function<void()>;

    static inline eng::Ref<ThreadedCallbackManager> instance;

    void Awake() override;
    void Update() override;
    // Any thread.
    static void AddCallback(Callback callback);

private:
    static inline std::mutex lockObject;
    static inline std::vector<Callback> callbackQueue;
    static inline std::vector<Callback> executedCallbacks;
};
