#pragma once
// File access for saves: whole-file reads with a size cap, atomic replacement, and moving a bad
// file aside instead of deleting it. Failures log a coded error and leave the old file intact.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

class FileUtil {
public:
    static constexpr size_t kMaxReadBytes = 16u << 20;

    // Null when missing, unreadable or larger than maxBytes (the last two are logged).
    static std::optional<std::string> ReadAll(const std::string& path, size_t maxBytes = kMaxReadBytes);
    // Writes a temporary file in the same folder, syncs it and renames it over path. With
    // keepPreviousAs, the file being replaced is first linked (or copied) there, so a copy of the
    // last good save is on disk before the new one is renamed in.
    static bool WriteAtomic(const std::string& path, std::string_view text, const std::string& keepPreviousAs = {});
    // Removes "<path>.tmp-<pid>-<n>" files left by writes of processes that are gone (killed during
    // a save); the number removed. Quietly: such a file never holds what the save lacks, since the
    // rename that would have made it the save never happened.
    static int RemoveStaleTemps(const std::string& path);
    // Tests: while error is not 0, every WriteAtomic fails after writing its temporary file, as a
    // full or read-only folder would, with that errno.
    static void InjectWriteFailure(int error);
    // Whether WriteAtomic waits for the disk. Always on in the game; the autoplayer turns it off
    // for its throwaway data folders, where the wait would be most of a save's cost. The write
    // stays atomic either way: a reader sees the old file or the new one, never half of one.
    static void SetSyncWrites(bool sync);
    // Renames path to "<path>.<reason>-YYYYMMDD-HHMMSS" (with a counter when taken); the new path, or
    // null when the rename failed.
    static std::optional<std::string> MoveAside(const std::string& path, std::string_view reason);
    static bool Exists(const std::string& path);
    // Creates the folder and its parents; true when it exists afterwards.
    static bool EnsureDir(const std::string& path);
    // path joined to name with exactly one '/'.
    static std::string Join(std::string_view folder, std::string_view name);
};

}  // namespace eng
