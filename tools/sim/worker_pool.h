#pragma once
// Runs the sim's workers: copies of this program started with --worker I, each writing one
// result line per attempt to a pipe, read here as they come.
#include <functional>
#include <string>
#include <vector>

class WorkerPool {
public:
    struct Exit {
        int worker = 0;
        int status = 0;  // as waitpid gives it
        bool clean() const;
        std::string Describe() const;
    };
    using LineHandler = std::function<void(const std::string& line)>;

    // Starts one process per argument list and returns when all have ended.
    static std::vector<Exit> Run(const std::string& program, const std::vector<std::vector<std::string>>& args,
                                 const LineHandler& onLine);
    // This program's own path, for starting copies of it.
    static std::string SelfPath();
};
