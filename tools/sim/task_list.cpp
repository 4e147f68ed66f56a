#include "task_list.h"

#include "level/game_manager.h"
#include "sim_options.h"

namespace {

unsigned long long SeedOf(unsigned long long base, int level, int attempt) {
    return base * 1000003ull + static_cast<unsigned long long>(level) * 7919ull + static_cast<unsigned long long>(attempt);
}

bool Playable(int level) { return GameManager::ModeOf(level) == Game_Type::Eliminate; }

}  // namespace

std::vector<SimTask> TaskList::Build(const SimOptions& o) {
    std::vector<SimTask> tasks;
    std::vector<int> playable;
    for (int level : o.levels) {
        if (Playable(level)) playable.push_back(level);
        else tasks.push_back({level, SeedOf(o.seed, level, 0)});
    }
    if (o.total > 0) {
        int probes = static_cast<int>(tasks.size());
        for (int i = 0; i + probes < o.total && !playable.empty(); ++i) {
            int level = playable[static_cast<size_t>(i) % playable.size()];
            tasks.push_back({level, SeedOf(o.seed, level, i / static_cast<int>(playable.size()))});
        }
        return tasks;
    }
    for (int level : playable)
        for (int a = 0; a < o.attempts; ++a) tasks.push_back({level, SeedOf(o.seed, level, a)});
    return tasks;
}

std::vector<SimTask> TaskList::Share(const std::vector<SimTask>& all, int worker, int jobs) {
    std::vector<SimTask> mine;
    for (size_t i = static_cast<size_t>(worker); i < all.size(); i += static_cast<size_t>(jobs)) mine.push_back(all[i]);
    return mine;
}
