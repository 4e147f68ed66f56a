/*
 * Replaces whole files by writing a sibling under a unique temporary name and renaming it over the
 * target. The order is write, sync, close, keep the old file, rename, sync the folder; a failure
 * before the last rename deletes the temporary and leaves the target alone. Temporary names carry
 * the process id, so a later clean-up can tell this process's own files from leftovers. Two
 * process-wide atomics control syncing and forced write errors.
 */
#include "engine/platform/file_util.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/core/debug.h"
#include "engine/platform/date_time.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

std::atomic<bool> gSyncWrites{true};
std::atomic<int> gInjectedWriteError{0};
constexpr std::string_view kTempTag = ".tmp-";

std::string ErrnoText() { return std::strerror(errno); }

std::string FolderOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// write may take only part of the text: if 10 bytes are offered and 6 are taken, the next call
// offers the last 4. A call interrupted by a signal is repeated, and empty text succeeds without
// writing.
bool WriteFully(int fd, std::string_view text) {
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// Makes the rename itself durable; failure here is not worth failing the save for.
void SyncFolder(const std::string& folder) {
    if (!gSyncWrites) return;
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// The pid keeps processes apart, and the atomic counter keeps threads and repeated saves apart.
// The name stays in the folder of path, because rename cannot cross file systems.
std::string TempName(const std::string& path) {
    static std::atomic<unsigned> counter{0};
    return path + std::string(kTempTag) + std::to_string(::getpid()) + "-" + std::to_string(counter++);
}

// "<pid>-<n>" of a temporary name; the pid, or -1 when the rest is not of that form.
long TempOwner(std::string_view rest) {
    auto dash = rest.find('-');
    if (dash == 0 || dash == std::string_view::npos || dash + 1 == rest.size()) return -1;
    auto digits = [](std::string_view s) { return s.find_first_not_of("0123456789") == std::string_view::npos; };
    // At most nine digits are let through, so stol cannot overflow even where long has 32 bits.
    if (!digits(rest.substr(0, dash)) || !digits(rest.substr(dash + 1)) || dash > 9) return -1;
    return std::stol(std::string(rest.substr(0, dash)));
}

bool CopyFile(const std::string& from, const std::string& to) {
    std::error_code ec;
    return fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
}

// A hard link costs nothing and cannot be half written; where links are refused, a copy.
bool KeepPrevious(const std::string& path, const std::string& keep) {
    if (!FileUtil::Exists(path)) return true;
    // link refuses a name that exists, so the link is made under a fresh name and then renamed
    // over the older copy. It shares its data with path, which works because WriteAtomic replaces
    // path by rename and does not write into it.
    std::string temp = TempName(keep);
    bool made = ::link(path.c_str(), temp.c_str()) == 0 || CopyFile(path, temp);
    bool kept = made && ::rename(temp.c_str(), keep.c_str()) == 0;
    // A rename onto a link of the same file (a run killed between the two renames leaves the copy
    // and the save as one file) succeeds without removing the temporary name.
    ::unlink(temp.c_str());
    if (kept) return true;
    Debug::LogWarning("file.backup_failed", "could not keep a copy of " + path + " as " + keep + ": " + ErrnoText());
    return false;
}

bool FailWrite(const std::string& path, const std::string& temp, int fd) {
    // Taken first, since close and unlink may overwrite errno.
    std::string why = ErrnoText();
    if (fd >= 0) ::close(fd);
    if (!temp.empty()) ::unlink(temp.c_str());
    Debug::LogError("file.write_failed", "could not write " + path + ": " + why);
    return false;
}

std::string Stamp() {
    DateTime now = DateTime::Now();
    return fmt::format("{:04}{:02}{:02}-{:02}{:02}{:02}", now.Year(), now.Month(), now.Day(), now.Hour(), now.Minute(),
                       now.Second());
}

}  // namespace

std::optional<std::string> FileUtil::ReadAll(const std::string& path, size_t maxBytes) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT) Debug::LogError("file.read_failed", "could not open " + path + ": " + ErrnoText());
        return std::nullopt;
    }
    std::string out;
    // Sized once from the file's length, so a large file (a sound track) is not copied as it grows.
    if (struct stat st{}; ::fstat(fd, &st) == 0 && st.st_size > 0)
        out.reserve(std::min(static_cast<size_t>(st.st_size), maxBytes));
    char buffer[64 * 1024];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            Debug::LogError("file.read_failed", "could not read " + path + ": " + ErrnoText());
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        // Checked before appending, so out never grows past maxBytes; a file of exactly maxBytes
        // is accepted.
        if (out.size() + static_cast<size_t>(n) > maxBytes) {
            Debug::LogError("file.too_large", path + " is larger than " + std::to_string(maxBytes) + " bytes");
            ::close(fd);
            return std::nullopt;
        }
        out.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return out;
}

void FileUtil::SetSyncWrites(bool sync) { gSyncWrites = sync; }

bool FileUtil::WriteAtomic(const std::string& path, std::string_view text, const std::string& keepPreviousAs) {
    std::string temp = TempName(path);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return FailWrite(path, {}, -1);
    // The data must reach the disk before the rename, or a power cut could leave the final name on
    // an incomplete file.
    if (!WriteFully(fd, text) || (gSyncWrites && ::fsync(fd) != 0)) return FailWrite(path, temp, fd);
    if (int injected = gInjectedWriteError.load()) {
        errno = injected;
        return FailWrite(path, temp, fd);
    }
    if (::close(fd) != 0) return FailWrite(path, temp, -1);
    // Without the copy the save still goes ahead: the new file is what the player has now.
    if (!keepPreviousAs.empty()) KeepPrevious(path, keepPreviousAs);
    if (::rename(temp.c_str(), path.c_str()) != 0) return FailWrite(path, temp, -1);
    SyncFolder(FolderOf(path));
#ifdef __EMSCRIPTEN__
    // A web page's files live in memory: the page copies each completed save to the browser's store.
    EM_ASM(if (Module["linkhomeSaved"]) Module["linkhomeSaved"]());
#endif
    return true;
}

int FileUtil::RemoveStaleTemps(const std::string& path) {
    std::string folder = FolderOf(path);
    // For "saves/a.json" the prefix is "a.json.tmp-". Without a slash find_last_of gives npos, and
    // npos + 1 wraps to 0, so the whole path is the name.
    std::string prefix = path.substr(path.find_last_of('/') + 1) + std::string(kTempTag);
    std::error_code ec;
    int removed = 0;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (name.compare(0, prefix.size(), prefix) != 0) continue;
        long owner = TempOwner(std::string_view(name).substr(prefix.size()));
        // Names not of the pid-counter form are left alone, and so are this process's own, which
        // may belong to a write in progress.
        if (owner < 0 || owner == static_cast<long>(::getpid())) continue;
        if (::unlink(it->path().c_str()) == 0) ++removed;
    }
    return removed;
}

void FileUtil::InjectWriteFailure(int error) { gInjectedWriteError = error; }

std::optional<std::string> FileUtil::MoveAside(const std::string& path, std::string_view reason) {
    std::string base = path + "." + std::string(reason) + "-" + Stamp();
    std::string target = base;
    // Tries the base name, then "-1", "-2" and so on after it, since rename would silently replace
    // a file set aside in the same second.
    for (int i = 1; Exists(target) && i < 1000; ++i) target = base + "-" + std::to_string(i);
    if (::rename(path.c_str(), target.c_str()) != 0) {
        Debug::LogError("file.move_failed", "could not move " + path + " aside: " + ErrnoText());
        return std::nullopt;
    }
    return target;
}

bool FileUtil::Exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

bool FileUtil::EnsureDir(const std::string& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    // create_directories returns false for a folder that already exists, so success is judged by
    // what is there now.
    if (fs::is_directory(path, ec)) return true;
    Debug::LogError("file.mkdir_failed", "could not create folder " + path);
    return false;
}

// "saves" and "/a.json" give "saves/a.json". An empty folder gives the bare name, which stays
// relative instead of landing at the root.
std::string FileUtil::Join(std::string_view folder, std::string_view name) {
    while (!name.empty() && name.front() == '/') name.remove_prefix(1);
    std::string out(folder);
    if (out.empty()) return std::string(name);
    if (out.back() != '/') out += '/';
    out += name;
    return out;
}

}  // namespace eng
