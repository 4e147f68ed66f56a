// The game in a browser page (docs/web.md): one frame per animation frame of the page, and the
// driver's JSON lines callable from JavaScript as linkhome_driver(line).
#include <emscripten.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "web_page.h"

namespace {

// The page's file system mounts the browser's saved files here before main runs (web/pre.js).
constexpr const char* kSaveDir = "/save/linkhome";

std::unique_ptr<WebPage> gPage;
std::string gAnswer;  // the last answer, kept until the next call

void OneFrame() { gPage->Frame(); }

// "--seed N" (the page's ?seed=N) fixes the boards; otherwise the clock picks.
unsigned long long Seed(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--seed") == 0) return std::strtoull(argv[2], nullptr, 10);
    return static_cast<unsigned long long>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE const char* linkhome_driver(const char* line) {
    if (!gPage) return R"({"ok":false,"error":"the game has not started"})";
    gAnswer = gPage->Command(line ? line : "");
    return gAnswer.c_str();
}

int main(int argc, char** argv) {
    gPage = std::make_unique<WebPage>();
    if (!gPage->Open()) return 1;
    unsigned long long seed = Seed(argc, argv);
    gPage->Start(kSaveDir, seed);
    EM_ASM(if (Module["linkhomeStarted"]) Module["linkhomeStarted"]());
    emscripten_set_main_loop(OneFrame, 0, 1);
    return 0;
}
