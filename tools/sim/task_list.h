#pragma once
// The attempts a run plays: (level, seed) pairs in a fixed order every process rebuilds alike,
// so a worker only needs its index to know its share.
#include <vector>

struct SimOptions;

struct SimTask {
    int level = 0;
    unsigned long long seed = 0;
};

class TaskList {
public:
    // Link-mode levels get their attempts; a connect level one attempt, which only reads it
    // while the autoplayer cannot play that mode.
    static std::vector<SimTask> Build(const SimOptions& options);
    static std::vector<SimTask> Share(const std::vector<SimTask>& all, int worker, int jobs);
};
