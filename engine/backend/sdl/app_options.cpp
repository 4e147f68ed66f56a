/*
 * Reads the command line once from left to right into an AppOptions. A known option takes the next
 * argument as its value, which is converted strictly and checked against a range where one
 * applies; anything else goes to rest in its original order. The first bad option ends the walk
 * with a message, and what was stored before it stays in the output. screenshotFrames works on the
 * parsed result and chooses between the frame count and the seconds.
 */
#include "engine/backend/sdl/app_options.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace eng {
namespace {

bool ParseInt(std::string_view s, long long& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // The whole text must be used up, so "12x" fails although from_chars reads 12 from it; an
    // empty string fails too.
    return ec == std::errc() && p == s.data() + s.size();
}

bool ParseSize(std::string_view s, int& w, int& h) {
    size_t x = s.find_first_of("xX");
    if (x == std::string_view::npos) return false;
    long long a = 0, b = 0;
    if (!ParseInt(s.substr(0, x), a) || !ParseInt(s.substr(x + 1), b)) return false;
    // Bounded so a typo cannot ask for a multi-gigabyte surface.
    if (a < 16 || b < 16 || a > 8192 || b > 8192) return false;
    w = static_cast<int>(a);
    h = static_cast<int>(b);
    return true;
}

bool ParseSeconds(const std::string& s, double& out) {
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    // strtod also reads "nan" and "inf", which isfinite turns away; trailing text such as "2s"
    // fails because end does not reach the terminator.
    return !s.empty() && end && *end == '\0' && std::isfinite(out) && out >= 0 && out <= 3600;
}

}  // namespace

int AppOptions::screenshotFrames() const {
    if (frames >= 0) return frames;
    return static_cast<int>(std::llround(seconds * 60));
}

const char* AppOptions::Usage() {
    return "options: --screenshot FILE [--frames N | --seconds S] [--size WxH] [--data-dir DIR] [--seed N]\n"
           "         [--renderer software|opengl|auto] [--seconds S (a window quits after S)] [--frame-log FILE]";
}

std::string AppOptions::Parse(int argc, const char* const* argv, AppOptions& out) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        bool takesValue = a == "--screenshot" || a == "--frames" || a == "--seconds" || a == "--size" ||
                          a == "--data-dir" || a == "--seed" || a == "--renderer" || a == "--frame-log";
        if (!takesValue) {
            out.rest.push_back(a);
            continue;
        }
        if (i + 1 >= argc) return a + " needs a value";
        std::string v = argv[++i];
        long long n = 0;
        if (a == "--screenshot") {
            if (v.empty()) return "--screenshot needs a file name";
            out.screenshot = v;
        } else if (a == "--frames") {
            if (!ParseInt(v, n) || n < 0 || n > 1'000'000) return "--frames wants a count, got '" + v + "'";
            out.frames = static_cast<int>(n);
        } else if (a == "--seconds") {
            if (!ParseSeconds(v, out.seconds)) return "--seconds wants 0..3600, got '" + v + "'";
            // The later option wins: after "--frames 10 --seconds 2" the count is cleared and
            // screenshotFrames gives 120, while the reverse order gives 10.
            out.frames = -1;
            out.secondsGiven = true;
        } else if (a == "--size") {
            if (!ParseSize(v, out.width, out.height)) return "--size wants WxH (16..8192), got '" + v + "'";
            out.sizeGiven = true;
        } else if (a == "--data-dir") {
            out.dataDir = v;
        } else if (a == "--renderer") {
            if (v != "software" && v != "opengl" && v != "auto") return "--renderer wants software, opengl or auto, got '" + v + "'";
            out.renderer = v;
        } else if (a == "--frame-log") {
            if (v.empty()) return "--frame-log needs a file name";
            out.frameLog = v;
        } else if (!ParseInt(v, n) || n < 0) {
            // Only --seed can reach this branch, because takesValue has already sent unknown
            // options to rest.
            return "--seed wants a non-negative number, got '" + v + "'";
        } else {
            out.seed = static_cast<unsigned long long>(n);
        }
    }
    return {};
}

}  // namespace eng
