// linkhome-cli: the game on the headless backend, driven by JSON lines (docs/driver.md).
#include <unistd.h>

#include <ext/stdio_filebuf.h>

#include <cstdio>
#include <cstring>
#include <iostream>
#include <ostream>

#include "diagnostics/driver/driver.h"
#include "engine/core/debug.h"
#ifdef LINKHOME_HAS_SDL
#include "sdl_screenshot.h"
#endif

int main(int argc, char** argv) {
    bool verbose = argc > 1 && std::strcmp(argv[1], "--verbose") == 0;
    eng::Debug::SetEcho(verbose);  // the log goes to stderr, and only when asked for
    // Answers get stdout to themselves: whatever else the process prints lands on stderr.
    int answers = dup(STDOUT_FILENO);
    if (answers < 0 || dup2(STDERR_FILENO, STDOUT_FILENO) < 0) return 1;
    __gnu_cxx::stdio_filebuf<char> buffer(answers, std::ios::out);
    std::ostream out(&buffer);

    Driver driver;
#ifdef LINKHOME_HAS_SDL
    driver.SetScreenshotter(SdlScreenshot);
#endif
    driver.Serve(std::cin, out);
    return 0;
}
