#pragma once
// Process-wide application facts and requests: data folders, identity, frame rate, quitting and
// opening links. Folders are settings so the command line (--data-dir) and tests can point them
// elsewhere.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace eng {

enum class RuntimePlatform { LinuxPlayer, WindowsPlayer, OSXPlayer, Android, IPhonePlayer };
enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class Application {
public:
    // The private, writable data folder; created on first use.
    // Default: $XDG_DATA_HOME/linkhome, else ~/.local/share/linkhome.
    static std::string persistentDataPath();
    static void SetPersistentDataPath(std::string dir);
    // Changes whenever the folder setting does, so caches of its files can tell cheaply.
    static uint64_t persistentDataPathGeneration();

    // The shipped, read-only data folder: LINKHOME_DATA, else the build's data folder.
    static std::string dataPath();
    static std::string streamingAssetsPath() { return dataPath(); }
    static void SetDataPath(std::string dir);  // empty restores the default

    static std::string identifier();
    static std::string version();
    static std::string productName();
    static void SetIdentity(std::string identifier, std::string version, std::string productName);

    static bool isDebugBuild();
    static void SetDebugBuild(bool on);
    static RuntimePlatform platform();
    static bool isEditor() { return false; }
    static bool isMobilePlatform() { return false; }
    static NetworkReachability internetReachability();
    static void SetInternetReachability(NetworkReachability r);
    static bool runInBackground();
    static void SetRunInBackground(bool on);

    // Forwarded to the running engine.
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    static void Quit();

    // Only http and https links are opened; anything else is refused and logged as "url.refused".
    static bool OpenURL(std::string_view url);
    static bool IsOpenableURL(std::string_view url);
    // The backend opens links in a browser; without one the link is only remembered.
    static void SetOpenURLHandler(std::function<void(const std::string&)> handler);
    static std::string lastOpenedURL();

    // Back to the defaults (tests).
    static void ResetSettings();
};

}  // namespace eng
