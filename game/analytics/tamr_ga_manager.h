#pragma once
// Reports each run to the session-reporting service: a start report when the first manager wakes
// and a quit report, with the run's length, when the application quits. One manager per run: it
// survives scene loads and a later copy removes itself.
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/platform/system_info.h"

namespace Assets::Scripts::Manager {

class TamrGAManager : public eng::Component {
public:
    static TamrGAManager* Instance() { return instance.get(); }

    // Configuration, filled from the service settings when the manager wakes.
    int64_t appId = 0;
    std::string appKey;
    std::string appSecret;
    std::string packName;
    bool _isInit = false;
    int64_t _startTime = 0;

    void Awake() override;
    void OnApplicationQuit() override;

    void InitSDK();
    void GameStart();
    void GameQuit();

    // Whole seconds since 1970-01-01 UTC.
    static int64_t TimeStamp();
    static std::string GetDeviceCate();
    static std::string GetDeviceCate(eng::DeviceType type, const std::string& deviceModel);

private:
    void LoadConfiguration();
    void SetCommonFields();

    static inline eng::Ref<TamrGAManager> instance;
};

}  // namespace Assets::Scripts::Manager
