#pragma once
// The attempts a run plays: (level, seed) pairs in a fixed order every process rebuilds alike,
// so a worker only needs its index to know its share.
#include <vector>

struct SimOptions;

#include <string>

struct SimTask {
    int level = 0;
    unsigned long long seed = 0;
    std::string player = "strong";
};

class TaskList {
public:
    // Each level gets --attempts attempts, or --total attempts are dealt round the levels; each
    // player model plays the same seeds, so the two are compared on the same boards.
    static std::vector<SimTask> Build(const SimOptions& options);
    static std::vector<SimTask> Seeds(const SimOptions& options);
    static std::vector<SimTask> Share(const std::vector<SimTask>& all, int worker, int jobs);
};
