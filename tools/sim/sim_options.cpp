/*
 * Turns the command line into SimOptions and, for the master, back into the arguments of its
 * workers. Parse serves both kinds of process, so whatever WorkerArgs writes must pass the same
 * checks and lead to the same settings. Numbers go through ToInt with a range for each option. Bad
 * input is thrown as invalid_argument, which main prints together with the usage text.
 */
#include "sim_options.h"

#include <stdexcept>
#include <string>

namespace {

// stoi stops at the first character it cannot use, so the used count is compared with the length:
// 12x gives 2 against 3 and is refused. Non-empty text that is no number, or too large for an int,
// leaves used at 0 and fails the same test.
int ToInt(const std::string& text, const char* what, int low, int high) {
    size_t used = 0;
    int v = 0;
    try {
        v = std::stoi(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used != text.size() || v < low || v > high)
        throw std::invalid_argument(std::string(what) + " must be a whole number from " + std::to_string(low) + " to " +
                                    std::to_string(high) + ", not \"" + text + "\"");
    return v;
}

}  // namespace

const char* SimOptions::Usage() {
    return "usage: linkhome-sim [--levels 1-150] [--attempts N | --total N] [--jobs J] [--out DIR]\n"
           "                    [--seed S] [--strict] [--no-report] [--max-game-seconds S]\n"
           "                    [--player strong|casual|both] [--continue-balls N] [--continue-lines N]\n"
           "                    [--extra-moves N] [--results FILE]\n";
}

// Expands a list such as 1-3,7 to 1, 2, 3, 7. Order and repeats are kept as written.
std::vector<int> SimOptions::ParseLevels(const std::string& text) {
    std::vector<int> levels;
    size_t start = 0;
    // The <= lets an empty text or a trailing comma produce one empty part, which ToInt then
    // refuses as below 1.
    while (start <= text.size()) {
        size_t comma = text.find(',', start);
        std::string part = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        size_t dash = part.find('-');
        int lo = ToInt(part.substr(0, dash), "a level", 1, 1000000);
        // lo is the lower limit for the second number, so a reversed range such as 9-3 is an error
        // and not an empty list.
        int hi = dash == std::string::npos ? lo : ToInt(part.substr(dash + 1), "a level", lo, 1000000);
        // Stops a mistyped range from filling memory. The limit applies to each range, not to the
        // list as a whole.
        if (hi - lo > 100000) throw std::invalid_argument("level range too long");
        for (int l = lo; l <= hi; ++l) levels.push_back(l);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return levels;
}

std::vector<std::string> SimOptions::ParsePlayers(const std::string& text) {
    if (text == "both") return {"strong", "casual"};
    if (text == "strong" || text == "casual") return {text};
    throw std::invalid_argument("--player must be strong, casual or both, not \"" + text + "\"");
}

SimOptions SimOptions::Parse(int argc, char** argv) {
    SimOptions o;
    o.levels = ParseLevels("1-150");
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the next argument and moves i past it, so the loop does not read it as an option.
        // It must be called once per option, and it accepts a value that begins with a dash.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) throw std::invalid_argument(a + " needs a value");
            return argv[++i];
        };
        if (a == "--levels") o.levels = ParseLevels(value());
        else if (a == "--attempts") o.attempts = ToInt(value(), "--attempts", 1, 1000000);
        else if (a == "--total") o.total = ToInt(value(), "--total", 1, 100000000);
        else if (a == "--jobs") o.jobs = ToInt(value(), "--jobs", 1, 256);
        else if (a == "--out") o.out = value();
        else if (a == "--seed") o.seed = static_cast<unsigned long long>(ToInt(value(), "--seed", 0, 2000000000));
        else if (a == "--worker") o.worker = ToInt(value(), "--worker", 0, 255);
        else if (a == "--max-game-seconds") o.maxGameSeconds = ToInt(value(), "--max-game-seconds", 10, 36000);
        else if (a == "--player") o.players = ParsePlayers(value());
        else if (a == "--continue-balls") o.continueBalls = ToInt(value(), "--continue-balls", 0, 1000);
        else if (a == "--continue-lines") o.continueLines = ToInt(value(), "--continue-lines", 0, 100);
        else if (a == "--extra-moves") o.extraMoves = ToInt(value(), "--extra-moves", 0, 100);
        else if (a == "--results") o.results = value();
        else if (a == "--strict") o.strict = true;
        else if (a == "--no-report") o.report = false;
        else throw std::invalid_argument("unknown argument \"" + a + "\"");
    }
    // Checked after the loop because the two options may come in either order. Workers count from
    // 0, so 4 jobs allow 0 to 3.
    if (o.worker >= o.jobs) throw std::invalid_argument("--worker must be below --jobs");
    return o;
}

// Passes on what a worker needs to build the same task list and play by the same rules. The output
// options and --strict are left out, as RunWorker reads none of them.
std::vector<std::string> SimOptions::WorkerArgs(int index) const {
    std::string levelList;
    for (int l : levels) levelList += (levelList.empty() ? "" : ",") + std::to_string(l);
    // The cast keeps the seconds free of a decimal point, which ToInt would refuse.
    std::vector<std::string> args = {"--levels", levelList, "--attempts", std::to_string(attempts), "--jobs",
                                     std::to_string(jobs), "--seed", std::to_string(seed), "--worker",
                                     std::to_string(index), "--max-game-seconds",
                                     std::to_string(static_cast<int>(maxGameSeconds))};
    // Left out when unset, since Parse accepts no --total below 1.
    if (total > 0) args.insert(args.end(), {"--total", std::to_string(total)});
    // ParsePlayers yields either one name or the pair, so more than one player can only mean both.
    args.insert(args.end(), {"--player", players.size() > 1 ? "both" : players.front(), "--continue-balls",
                             std::to_string(continueBalls), "--continue-lines", std::to_string(continueLines),
                             "--extra-moves", std::to_string(extraMoves)});
    return args;
}
