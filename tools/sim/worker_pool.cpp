/*
 * Starts child processes with standard output redirected into pipes and reads all the pipes from a
 * single thread with poll. Run spawns every child first, collects output while pipes remain open,
 * and reaps exit statuses last. Each child has its own buffer for unfinished lines, so output from
 * different children may interleave by line but is never spliced within one.
 */
#include "worker_pool.h"

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <stdexcept>

extern char** environ;

namespace {

struct Child {
    pid_t pid = -1;
    int fd = -1;
    // Bytes read after the last newline, held until a later read completes the line.
    std::string pending;
};

Child Spawn(const std::string& program, const std::vector<std::string>& args) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    // The array must end in null. Its pointers borrow from program and args, which outlive the
    // spawn call.
    argv.push_back(nullptr);
    Child child;
    int rc = posix_spawn(&child.pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent has to drop its write end, or the pipe would never reach end of file and Run
    // would keep waiting.
    close(pipeFds[1]);
    // posix_spawn returns its error code, so the message uses rc and not errno.
    if (rc != 0) {
        close(pipeFds[0]);
        throw std::runtime_error("cannot start " + program + ": " + std::strerror(rc));
    }
    child.fd = pipeFds[0];
    return child;
}

// Hands on every whole line; false once the pipe is closed.
bool Drain(Child& child, const WorkerPool::LineHandler& onLine) {
    char buffer[65536];
    ssize_t n = read(child.fd, buffer, sizeof buffer);
    // An interrupted read says nothing about the pipe, so it counts as still open and the caller
    // polls again.
    if (n < 0 && errno == EINTR) return true;
    if (n <= 0) return false;
    child.pending.append(buffer, static_cast<size_t>(n));
    size_t start = 0, nl;
    // With "ab" pending and "c\nde" read, this hands on "abc" and leaves "de" for next time.
    while ((nl = child.pending.find('\n', start)) != std::string::npos) {
        onLine(child.pending.substr(start, nl - start));
        start = nl + 1;
    }
    child.pending.erase(0, start);
    return true;
}

}  // namespace

bool WorkerPool::Exit::clean() const { return WIFEXITED(status) && WEXITSTATUS(status) == 0; }

std::string WorkerPool::Exit::Describe() const {
    std::string who = "worker " + std::to_string(worker);
    if (WIFSIGNALED(status)) return who + " killed by signal " + std::to_string(WTERMSIG(status));
    return who + " exited with " + std::to_string(WEXITSTATUS(status));
}

std::string WorkerPool::SelfPath() {
    char path[PATH_MAX];
    // readlink adds no terminator, so the string is built from the returned length.
    ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) throw std::runtime_error("cannot find this program's path");
    return std::string(path, static_cast<size_t>(n));
}

std::vector<WorkerPool::Exit> WorkerPool::Run(const std::string& program,
                                              const std::vector<std::vector<std::string>>& args,
                                              const LineHandler& onLine) {
    std::vector<Child> children;
    for (const auto& a : args) children.push_back(Spawn(program, a));
    size_t open = children.size();
    while (open > 0) {
        std::vector<pollfd> fds;
        std::vector<size_t> who;
        for (size_t i = 0; i < children.size(); ++i) {
            // Finished children are skipped, so positions in fds drift from child indices; who
            // maps them back.
            if (children[i].fd < 0) continue;
            fds.push_back({children[i].fd, POLLIN, 0});
            who.push_back(i);
        }
        if (poll(fds.data(), fds.size(), -1) < 0 && errno != EINTR) break;
        for (size_t k = 0; k < fds.size(); ++k) {
            // A hangup can come without POLLIN, and only the read in Drain confirms end of file.
            if (!(fds[k].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            Child& c = children[who[k]];
            if (Drain(c, onLine)) continue;
            close(c.fd);
            c.fd = -1;
            --open;
        }
    }
    std::vector<Exit> exits;
    // Reaping waits until the pipes are drained, because a child blocked on a full pipe could not
    // exit. Results keep the order of args.
    for (size_t i = 0; i < children.size(); ++i) {
        int status = 0;
        while (waitpid(children[i].pid, &status, 0) < 0 && errno == EINTR) {
        }
        exits.push_back({static_cast<int>(i), status});
    }
    return exits;
}
