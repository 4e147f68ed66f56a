// A hostile level file, or a hostile connect board, played through the driver: the game loads it
// (or its built-in stand-in), takes a few strokes and answers every command.
#include <filesystem>

#include "diagnostics/driver/driver.h"
#include "fuzz_support.h"

namespace {

namespace fs = std::filesystem;

// A copy of the shipped data folder made of links, with the two files the input replaces as real
// files; the game reads it through LINKHOME_DATA.
const std::string& DataMirror() {
    static const std::string dir = [] {
        const fs::path from = LINKHOME_FUZZ_DATA_DIR;
        const fs::path to = fs::temp_directory_path() / ("linkhome-fuzz-data-" + std::to_string(::getpid()));
        fs::remove_all(to);
        for (auto& e : fs::recursive_directory_iterator(from)) {
            fs::path target = to / fs::relative(e.path(), from);
            if (e.is_directory()) fs::create_directories(target);
            else fs::create_symlink(e.path(), target);
        }
        ::setenv("LINKHOME_DATA", to.c_str(), 1);
        return to.string();
    }();
    return dir;
}

void Expect(const std::string& answer) {
    if (answer.rfind("{\"ok\":", 0) != 0) fuzz::Fail("answer does not start with \"ok\"");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    fuzz::Scratch();
    DataMirror();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    // The first byte picks the file: a link level (2) or the board of a connect level (5).
    const bool board = data[0] & 1;
    const std::string file = DataMirror() + (board ? "/draw/Level5.json" : "/Levels/level2.json");
    fs::remove(file);
    fuzz::WriteFile(file, fuzz::Text(data + 1, size - 1));
    for (auto& e : fs::directory_iterator(fuzz::Scratch())) fs::remove_all(e.path());

    Driver driver;
    Expect(driver.HandleLine(R"({"cmd":"new","data_dir":")" + fuzz::Scratch() + R"(","seed":3})"));
    Expect(driver.HandleLine(board ? R"({"cmd":"play","level":5})" : R"({"cmd":"play","level":2})"));
    Expect(driver.HandleLine(R"({"cmd":"state"})"));
    Expect(driver.HandleLine(R"({"cmd":"drag","cells":[[0,0],[0,1],[0,2]]})"));
    Expect(driver.HandleLine(R"({"cmd":"drag","cells":[[1,0],[1,1],[2,1]]})"));
    Expect(driver.HandleLine(R"({"cmd":"press","world":[-1.65,0.715]})"));
    Expect(driver.HandleLine(R"({"cmd":"move","world":[1.65,0.715]})"));
    Expect(driver.HandleLine(R"({"cmd":"release","frames":5})"));
    Expect(driver.HandleLine(R"({"cmd":"step","seconds":2})"));
    Expect(driver.HandleLine(R"({"cmd":"state"})"));
    return 0;
}
