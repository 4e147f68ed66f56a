/*
 * Gives a test its own folder under the system's temporary directory for the lifetime of one
 * object, and copying is deleted so that two owners can't remove the same folder.
 */
#pragma once
// A fresh folder per test, removed afterwards (permissions restored first, for read-only cases).
#include <cstdlib>
#include <filesystem>
#include <string>

namespace eng::test {

class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "linkhome-test-XXXXXX").string();
        // mkdtemp replaces the six X's inside pattern itself; on failure path_ stays empty.
        path_ = mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

}  // namespace eng::test
