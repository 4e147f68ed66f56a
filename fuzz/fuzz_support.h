#pragma once
// What every fuzz target shares: a quiet log, a private data folder of its own, and the bytes as
// text.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/core/debug.h"
#include "engine/platform/application.h"
#include "engine/platform/file_util.h"

namespace fuzz {

inline std::string_view Text(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

// A folder under the temporary directory for this process, made once; the private data folder.
inline const std::string& Scratch() {
    static const std::string dir = [] {
        auto path = std::filesystem::temp_directory_path() / ("linkhome-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        eng::Application::SetPersistentDataPath(path.string());
        eng::FileUtil::SetSyncWrites(false);  // a throwaway folder: the disk wait would be most of a run
        return path.string();
    }();
    return dir;
}

inline void Quiet() { eng::Debug::SetEcho(false); }

inline void WriteFile(const std::string& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A broken invariant: libFuzzer records the input that caused it.
[[noreturn]] inline void Fail(const char* what) {
    std::fprintf(stderr, "fuzz invariant broken: %s\n", what);
    std::abort();
}

}  // namespace fuzz
