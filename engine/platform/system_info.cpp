/*
 * Reads the machine and system names from uname, with fixed fallbacks when the call fails, and
 * holds one process-wide device type and an install id kept in Prefs.
 */
#include "engine/platform/system_info.h"

#include <fmt/format.h>
#include <sys/utsname.h>

#include <atomic>
#include <random>

#include "engine/platform/prefs.h"

namespace eng {
namespace {

std::atomic<DeviceType> gDeviceType{DeviceType::Desktop};

std::string NewId() {
    // Not the game's seeded source: the id must differ between installs.
    std::random_device rd;
    std::string id;
    // Zero padding keeps each draw eight digits wide: 0xab adds 000000ab, and four draws give 32
    // characters.
    for (int i = 0; i < 4; ++i) id += fmt::format("{:08x}", rd());
    return id;
}

}  // namespace

std::string SystemInfo::deviceModel() {
    utsname u{};
    if (uname(&u) != 0) return "PC";
    return fmt::format("PC ({})", u.machine);
}

DeviceType SystemInfo::deviceType() { return gDeviceType.load(); }
void SystemInfo::SetDeviceType(DeviceType type) { gDeviceType = type; }

std::string SystemInfo::deviceUniqueIdentifier() {
    std::string id = Prefs::GetString(kDeviceIdKey);
    if (!id.empty()) return id;
    id = NewId();
    Prefs::SetString(kDeviceIdKey, id);
    // Written at once, since the store's own write waits for a frame's end and needs a running
    // engine.
    Prefs::Save();
    return id;
}

std::string SystemInfo::operatingSystem() {
    utsname u{};
    if (uname(&u) != 0) return "Linux";
    return fmt::format("{} {}", u.sysname, u.release);
}

}  // namespace eng
