/*
 * Turns the design tables into finished file texts and writes them to disk. A link slot yields one
 * level file, while a connect slot yields a level file and the board drawn for it. The texts are
 * built in memory first, keyed by relative path, so a caller can compare them with files on disk
 * without writing anything.
 */
#include "level_files.h"

#include <fstream>
#include <stdexcept>

#include "connect_board.h"
#include "json_text.h"
#include "level_table.h"
#include "link_layout.h"
#include "rng.h"

namespace levelgen {

std::map<std::string, std::string> BuildAllFiles() {
    std::map<std::string, std::string> files;
    for (const LinkRow& row : LinkTable())
        files["Levels/level" + std::to_string(row.slot) + ".json"] = FileText(BuildLinkLevel(row));
    for (const ConnectRow& row : ConnectTable()) {
        // One stream per slot, so editing one row leaves every other board as it was.
        Rng rng(kSeed ^ (static_cast<unsigned long long>(row.slot) * 0x100000001B3ull));
        files["Levels/level" + std::to_string(row.slot) + ".json"] = FileText(BuildConnectLevel(row));
        files["draw/Level" + std::to_string(row.slot) + ".json"] =
            FileText(BoardJson(GenerateConnectBoard(row, rng), row.slot));
    }
    return files;
}

void WriteAllFiles(const std::filesystem::path& data_dir) {
    std::filesystem::create_directories(data_dir / "Levels");
    std::filesystem::create_directories(data_dir / "draw");
    for (const auto& [rel, text] : BuildAllFiles()) {
        std::ofstream out(data_dir / rel, std::ios::binary | std::ios::trunc);
        out << text;
        // Tested after the insertion, so a file that could not be opened throws here too; files
        // written earlier in the loop stay.
        if (!out) throw std::runtime_error("cannot write " + (data_dir / rel).string());
    }
}

}  // namespace levelgen
