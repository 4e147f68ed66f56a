// levelgen: writes the level files from the design table and checks shipped level data.
//
//   levelgen --write DATA            regenerate DATA/Levels and DATA/draw
//   levelgen --check DATA            validate; names each bad file and exits 1
//   levelgen --report DATA [TRIALS]  greedy-play estimate of every link level's moves,
//                                    and how tangled each connect board is

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "connect_board.h"
#include "level_check.h"
#include "level_files.h"
#include "level_table.h"
#include "link_sim.h"

namespace {

// Returns 2 so that callers can return the call itself; a failed check or an exception ends with
// 1, which lets scripts tell a bad call from bad data.
int Usage() {
    std::cerr << "usage: levelgen --write DATA | --check DATA | --report DATA [TRIALS]\n";
    return 2;
}

// Win rates a greedy player should reach with the file's moves, by levelDiff.
constexpr double kTargetWinRate[3] = {0.92, 0.65, 0.45};

// Measures the files on disk, so a hand-edited level is judged as it stands. A slot whose file
// cannot be opened is left out of the table, while malformed JSON or a field of the wrong type
// throws to main and ends the report there.
int Report(const std::filesystem::path& data, int trials) {
    std::printf("slot diff moves   p25  p50  p75  p90   win  suggest\n");
    for (int slot = 1; slot <= levelgen::kSlotCount; ++slot) {
        if (levelgen::IsConnectSlot(slot)) continue;
        std::ifstream in(data / "Levels" / ("level" + std::to_string(slot) + ".json"));
        if (!in) continue;
        const auto level = nlohmann::ordered_json::parse(in);
        const int moves = level["moveNum"].get<int>();
        const int diff = level["levelDiff"].get<int>();
        // The seed depends on the slot alone, so two runs with the same trial count give the
        // simulator the same input and their figures can be compared.
        const levelgen::SimResult sim =
            levelgen::SimulateLevel(level, slot, trials, levelgen::kSeed + static_cast<unsigned>(slot));
        // Finds the smallest budget that reaches the target by trying each one upwards. With diff
        // 1 the target is 0.65: if 13 moves win 0.61 and 14 win 0.66, it prints 14. The search
        // stops at kGaveUp, so a printed 120 can also mean that no smaller budget was enough.
        int suggest = 1;
        while (suggest < levelgen::SimResult::kGaveUp && sim.WinRate(suggest) < kTargetWinRate[diff])
            ++suggest;
        std::printf("%4d %4d %5d %5d %4d %4d %4d %5.2f %5d\n", slot, diff, moves, sim.Percentile(0.25),
                    sim.Percentile(0.5), sim.Percentile(0.75), sim.Percentile(0.9), sim.WinRate(moves),
                    suggest);
    }
    std::printf("\nslot diff moves pairs lattice blocked cells\n");
    for (const levelgen::ConnectRow& row : levelgen::ConnectTable()) {
        std::ifstream in(data / "draw" / ("Level" + std::to_string(row.slot) + ".json"));
        if (!in) continue;
        const auto board = nlohmann::ordered_json::parse(in);
        // The lattice size comes from the design table and the paths from the file's stored
        // solution. Together they form the board that BlockedStraightJoins needs.
        levelgen::ConnectBoard b{levelgen::MakeLattice(row.lattice_rows, row.lattice_cols), {}};
        int cells = 0;
        for (const auto& s : board["solution"]) {
            levelgen::ConnectPair pair{s["kind"].get<std::string>(), {}};
            for (const auto& c : s["cells"]) pair.path.push_back({c[0].get<int>(), c[1].get<int>()});
            cells += static_cast<int>(pair.path.size());
            b.pairs.push_back(std::move(pair));
        }
        // The last column sets the cells on solution paths against the whole lattice: paths of 23
        // cells in total on a 5x5 lattice print as 23/25.
        std::printf("%4d %4d %5d %5zu %4dx%d %7d %3d/%d\n", row.slot, row.diff, row.moves, b.pairs.size(),
                    row.lattice_rows, row.lattice_cols, levelgen::BlockedStraightJoins(b), cells,
                    row.lattice_rows * row.lattice_cols);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return Usage();
    const std::string_view command = argv[1];
    const std::filesystem::path data = argv[2];
    try {
        if (command == "--write") {
            levelgen::WriteAllFiles(data);
            return 0;
        }
        if (command == "--check") {
            const auto problems = levelgen::CheckData(data);
            for (const auto& p : problems) std::cerr << (data / p.file).string() << ": " << p.what << "\n";
            if (!problems.empty()) {
                std::cerr << problems.size() << " problem(s)\n";
                return 1;
            }
            std::cout << "all 150 slots are fine\n";
            return 0;
        }
        if (command == "--report") return Report(data, argc > 3 ? std::atoi(argv[3]) : 200);
    } catch (const std::exception& e) {
        std::cerr << "levelgen: " << e.what() << "\n";
        return 1;
    }
    // Reached only by an unknown command, since each known one returns inside the try block.
    return Usage();
}
