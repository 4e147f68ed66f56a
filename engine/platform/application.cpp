/*
 * Keeps process-wide settings in one record guarded by one mutex, and hands out copies so that no
 * caller holds a reference into it. Folder paths fall back to environment variables and then to
 * built-in defaults. Frame rate and quit requests go to the running engine when there is one.
 * Links are checked before they are remembered and passed to the installed handler. Work that may
 * be slow or call back, such as creating a folder or running that handler, happens after the mutex
 * is released.
 */
#include "engine/platform/application.h"

#include <atomic>
#include <cstdlib>
#include <mutex>

#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/platform/file_util.h"

namespace eng {
namespace {

#ifdef NDEBUG
constexpr bool kDebugBuild = false;
#else
constexpr bool kDebugBuild = true;
#endif

struct Settings {
    std::string persistentPath;
    std::string dataPath;
    std::string identifier = "com.linkhome.game";
    std::string version = "1.0";
    std::string productName = "Link Home";
    bool debugBuild = kDebugBuild;
    bool runInBackground = false;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    int targetFrameRate = 60;  // used while no engine runs
    std::function<void(const std::string&)> openURL;
    std::string lastURL;
};

// Settings are read from the ad and analytics worker threads too.
std::mutex& SettingsMutex() {
    // A function-local static is built on first use, so it is ready even when called from another
    // file's static initialiser.
    static std::mutex m;
    return m;
}
// Returns a bare reference, so hold SettingsMutex for as long as it is used.
Settings& S() {
    static Settings s;
    return s;
}

// A variable that is set but empty counts as unset.
std::string EnvOr(const char* name, std::string fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::string(v) : fallback;
}

std::string DefaultPersistentPath() {
    std::string xdg = EnvOr("XDG_DATA_HOME", "");
    if (!xdg.empty()) return FileUtil::Join(xdg, "linkhome");
    std::string home = EnvOr("HOME", "");
    if (!home.empty()) return FileUtil::Join(home, ".local/share/linkhome");
    // With neither variable set, the folder is relative and so depends on the working directory.
    return "linkhome-data";
}

// Atomic, so caches can poll it without taking the settings mutex. It only goes up; a reset raises
// it too.
std::atomic<uint64_t> gPathGeneration{1};

// Accepts printable ASCII without the space. The parameter is unsigned so that bytes from 128 up
// compare as large values and are refused instead of turning negative.
bool IsUrlChar(unsigned char c) { return c > 32 && c < 127; }

}  // namespace

std::string Application::persistentDataPath() {
    std::string path;
    {
        std::lock_guard lock(SettingsMutex());
        // The default is worked out once and stored, so later changes to the environment have no
        // effect until the setting is cleared.
        if (S().persistentPath.empty()) S().persistentPath = DefaultPersistentPath();
        path = S().persistentPath;
    }
    // Runs on the local copy outside the lock, so disk access does not stall other threads reading
    // settings. It is repeated on each call, not just the first.
    FileUtil::EnsureDir(path);
    return path;
}

void Application::SetPersistentDataPath(std::string dir) {
    std::lock_guard lock(SettingsMutex());
    S().persistentPath = std::move(dir);
    // Raised after the path is stored, so a reader that sees the new number and then asks for the
    // path cannot get the old one.
    ++gPathGeneration;
}

uint64_t Application::persistentDataPathGeneration() { return gPathGeneration.load(); }

std::string Application::dataPath() {
    std::lock_guard lock(SettingsMutex());
    if (!S().dataPath.empty()) return S().dataPath;
    // Looked up afresh on each call and not stored, unlike the persistent path.
    return EnvOr("LINKHOME_DATA", LINKHOME_DATA_DIR);
}

void Application::SetDataPath(std::string dir) {
    std::lock_guard lock(SettingsMutex());
    S().dataPath = std::move(dir);
}

std::string Application::identifier() {
    std::lock_guard lock(SettingsMutex());
    return S().identifier;
}
std::string Application::version() {
    std::lock_guard lock(SettingsMutex());
    return S().version;
}
std::string Application::productName() {
    std::lock_guard lock(SettingsMutex());
    return S().productName;
}
void Application::SetIdentity(std::string identifier, std::string version, std::string productName) {
    std::lock_guard lock(SettingsMutex());
    S().identifier = std::move(identifier);
    S().version = std::move(version);
    S().productName = std::move(productName);
}

bool Application::isDebugBuild() {
    std::lock_guard lock(SettingsMutex());
    return S().debugBuild;
}
void Application::SetDebugBuild(bool on) {
    std::lock_guard lock(SettingsMutex());
    S().debugBuild = on;
}

RuntimePlatform Application::platform() {
#if defined(_WIN32)
    return RuntimePlatform::WindowsPlayer;
#elif defined(__APPLE__)
    return RuntimePlatform::OSXPlayer;
#else
    return RuntimePlatform::LinuxPlayer;
#endif
}

NetworkReachability Application::internetReachability() {
    std::lock_guard lock(SettingsMutex());
    return S().reachability;
}
void Application::SetInternetReachability(NetworkReachability r) {
    std::lock_guard lock(SettingsMutex());
    S().reachability = r;
}
bool Application::runInBackground() {
    std::lock_guard lock(SettingsMutex());
    return S().runInBackground;
}
void Application::SetRunInBackground(bool on) {
    std::lock_guard lock(SettingsMutex());
    S().runInBackground = on;
}

int Application::targetFrameRate() {
    // A running engine's own value wins over the stored setting.
    if (Engine* e = Engine::current()) return e->targetFrameRate;
    std::lock_guard lock(SettingsMutex());
    return S().targetFrameRate;
}

void Application::SetTargetFrameRate(int fps) {
    if (Engine* e = Engine::current()) e->targetFrameRate = fps;
    // Stored even when an engine took the value, so the same rate is still reported once no engine
    // runs.
    std::lock_guard lock(SettingsMutex());
    S().targetFrameRate = fps;
}

void Application::Quit() {
    if (Engine* e = Engine::current()) e->quitRequested = true;
}

bool Application::IsOpenableURL(std::string_view url) {
    auto colon = url.find("://");
    if (colon == std::string_view::npos) return false;
    std::string scheme;
    for (char c : url.substr(0, colon)) scheme += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (scheme != "http" && scheme != "https") return false;
    std::string_view rest = url.substr(colon + 3);
    if (rest.empty() || rest.front() == '/') return false;  // no host
    // Checks the whole link, so a space, line break or non-ASCII byte anywhere refuses it; such
    // characters must be percent-encoded beforehand.
    for (unsigned char c : url)
        if (!IsUrlChar(c)) return false;
    return true;
}

bool Application::OpenURL(std::string_view url) {
    if (!IsOpenableURL(url)) {
        // The link itself may carry tokens, so only its length is logged.
        Debug::LogError("url.refused", "refused to open a link that is not plain http or https (" +
                                           std::to_string(url.size()) + " characters)");
        return false;
    }
    std::function<void(const std::string&)> handler;
    {
        std::lock_guard lock(SettingsMutex());
        S().lastURL = std::string(url);
        // The handler is copied under the lock and called after it is released. The mutex is not
        // recursive, so a handler that called back into Application would otherwise deadlock.
        handler = S().openURL;
    }
    if (handler) handler(std::string(url));
    // True means the link was accepted, even when no handler is installed to open it.
    return true;
}

void Application::SetOpenURLHandler(std::function<void(const std::string&)> handler) {
    std::lock_guard lock(SettingsMutex());
    S().openURL = std::move(handler);
}

std::string Application::lastOpenedURL() {
    std::lock_guard lock(SettingsMutex());
    return S().lastURL;
}

void Application::ResetSettings() {
    std::lock_guard lock(SettingsMutex());
    // Also drops the link handler and the last link. The path goes back to empty, so the
    // generation has to move as well.
    S() = Settings{};
    ++gPathGeneration;
}

}  // namespace eng
