/*
 * Expands the options into one ordered list of attempts, then deals it out to workers by stride.
 * Nothing but the options feeds the list, so equal options give an equal list in each process, and
 * the shares fit together without overlap.
 */
#include "task_list.h"

#include "sim_options.h"

namespace {

// Unsigned arithmetic wraps instead of overflowing. Base 1, level 2, attempt 3 gives 1000003 +
// 15838 + 3 = 1015844.
unsigned long long SeedOf(unsigned long long base, int level, int attempt) {
    return base * 1000003ull + static_cast<unsigned long long>(level) * 7919ull + static_cast<unsigned long long>(attempt);
}

}  // namespace

std::vector<SimTask> TaskList::Build(const SimOptions& o) {
    std::vector<SimTask> tasks;
    for (const std::string& player : o.players)
        for (SimTask t : Seeds(o)) {
            t.player = player;
            tasks.push_back(std::move(t));
        }
    return tasks;
}

std::vector<SimTask> TaskList::Seeds(const SimOptions& o) {
    std::vector<SimTask> tasks;
    const std::vector<int>& levels = o.levels;
    if (o.total > 0) {
        // Spread round the levels, so every level gets its share of a total that is not a multiple.
        for (int i = 0; i < o.total && !levels.empty(); ++i) {
            int level = levels[static_cast<size_t>(i) % levels.size()];
            // The quotient is the round number: levels {3, 7} with a total of 5 give level 3
            // attempts 0 to 2 and level 7 attempts 0 and 1.
            tasks.push_back({level, SeedOf(o.seed, level, i / static_cast<int>(levels.size()))});
        }
        return tasks;
    }
    for (int level : levels)
        for (int a = 0; a < o.attempts; ++a) tasks.push_back({level, SeedOf(o.seed, level, a)});
    return tasks;
}

std::vector<SimTask> TaskList::Share(const std::vector<SimTask>& all, int worker, int jobs) {
    std::vector<SimTask> mine;
    // Needs worker >= 0 and jobs >= 1. Worker 1 of 3 takes indices 1, 4, 7.
    for (size_t i = static_cast<size_t>(worker); i < all.size(); i += static_cast<size_t>(jobs)) mine.push_back(all[i]);
    return mine;
}
