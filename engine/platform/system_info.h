#pragma once
// Facts about the device. A desktop reports itself as such; tests can pose as a phone.
#include <string>

namespace eng {

enum class DeviceType { Unknown, Handheld, Console, Desktop };

class SystemInfo {
public:
    static std::string deviceModel();
    static DeviceType deviceType();
    static void SetDeviceType(DeviceType type);  // tests
    // A random id made on first use and kept in the preference store, so it survives restarts.
    static std::string deviceUniqueIdentifier();
    static std::string operatingSystem();
    static constexpr const char* kDeviceIdKey = "eng.deviceUniqueIdentifier";
};

}  // namespace eng
