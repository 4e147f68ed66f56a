#pragma once
// The command line every program of the game shares: offscreen screenshots, window size, the
// renderer, the private data folder and the random seed. Options it does not know are left for the program.
#include <optional>
#include <string>
#include <vector>

namespace eng {

struct AppOptions {
    std::string screenshot;     // PNG path; empty = open a window
    int frames = -1;            // frames to step before the screenshot; -1 = from seconds
    double seconds = 1.0;       // virtual time before the screenshot; in a window, run this long
    bool secondsGiven = false;
    int width = 540;
    int height = 960;
    bool sizeGiven = false;
    std::string renderer = "auto";  // software | opengl | auto (software without a hardware GL)
    std::string frameLog;       // window runs: a line a second of frames drawn and skipped
    std::string dataDir;        // empty = the platform default
    std::optional<unsigned long long> seed;
    std::vector<std::string> rest;  // arguments for the program itself

    bool screenshotMode() const { return !screenshot.empty(); }
    // Fixed 1/60 s steps, so a screenshot shows the same moment on every machine.
    int screenshotFrames() const;

    // Returns an error message, or an empty string when the arguments are fine.
    static std::string Parse(int argc, const char* const* argv, AppOptions& out);
    static const char* Usage();
};

}  // namespace eng
