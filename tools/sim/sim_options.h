#pragma once
// Command line of linkhome-sim.
#include <string>
#include <vector>

struct SimOptions {
    std::vector<int> levels;
    int attempts = 20;          // per link-mode level
    int total = 0;              // when set: this many attempts spread round-robin over the levels
    int jobs = 1;
    std::string out = "docs/balance";
    unsigned long long seed = 1;
    int worker = -1;            // >= 0 in a worker process: its share of the tasks
    bool strict = false;        // exit 1 on any soft-lock, hang or error (the soak)
    bool report = true;
    double maxGameSeconds = 1200;
    std::vector<std::string> players{"strong"};  // player models, each playing every task
    int continueBalls = 8;      // near miss on a link level: at most this much of the goals left
    int continueLines = 2;      // on a connect level: at most this many lines left
    int extraMoves = 0;         // added to every budget (to measure the moves attempts need)
    std::string results;        // when set: every attempt's line is written here too

    // Throws std::invalid_argument with a message fit for the user.
    static SimOptions Parse(int argc, char** argv);
    // "1-150", "3,7,10-12".
    static std::vector<int> ParseLevels(const std::string& text);
    static const char* Usage();
    // "strong", "casual" or "both".
    static std::vector<std::string> ParsePlayers(const std::string& text);
    // The arguments a worker gets to rebuild the same task list.
    std::vector<std::string> WorkerArgs(int index) const;
};
