/*
 * Counts presented and skipped frames and writes the running totals to a text file. OnFrame drives
 * the writing and does nothing without an open file; the totals are cumulative, so a rate comes
 * from subtracting two lines.
 */
#include "engine/backend/sdl/frame_log.h"

#include <sys/resource.h>

#include <ctime>

namespace eng {
namespace {

double CpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    auto secs = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
    return secs(u.ru_utime) + secs(u.ru_stime);
}

long long UnixNanos() {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return static_cast<long long>(ts.tv_sec) * 1'000'000'000LL + ts.tv_nsec;
}

}  // namespace

FrameLog::FrameLog(const std::string& path) : file_(path.empty() ? nullptr : std::fopen(path.c_str(), "w")) {}

FrameLog::~FrameLog() {
    if (file_) std::fclose(file_);
}

void FrameLog::OnFrame(double now, bool presented) {
    if (!file_) return;
    // presented_ is raised only further down, so this block runs for the first presented frame
    // alone.
    if (presented && presented_ == 0) {
        std::fprintf(file_, "first_present_unix_ns=%lld\nfirst_present_after_sdl_start_ms=%.1f\n", UnixNanos(), now * 1000);
        std::fflush(file_);
    }
    (presented ? presented_ : skipped_)++;
    if (now >= nextLine_) WriteTotals(now);
}

// The time of the next line moves past now first, so a stall writes one line: with nextLine_ at 2
// and now at 3.4 it becomes 4.
void FrameLog::WriteTotals(double now) {
    while (nextLine_ <= now) nextLine_ += 1;
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    std::fprintf(file_, "t=%.3f presented=%llu skipped=%llu cpu_s=%.4f rss_peak_kb=%ld\n", now,
                 static_cast<unsigned long long>(presented_), static_cast<unsigned long long>(skipped_), CpuSeconds(),
                 u.ru_maxrss);
    std::fflush(file_);
}

}  // namespace eng
