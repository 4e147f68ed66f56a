/*
 * Counts finished attempts and redraws one terminal line in place, using a carriage return.
 * Advance limits how often Draw runs but lets the last result through, so the bar ends full;
 * Finish then moves to a new line.
 */
#include "progress_bar.h"

#include <unistd.h>

#include <cstdio>

ProgressBar::ProgressBar(size_t total)
    : total_(total), tty_(isatty(STDERR_FILENO) != 0), start_(std::chrono::steady_clock::now()) {}

void ProgressBar::Advance(bool won) {
    ++done_;
    wins_ += won ? 1 : 0;
    auto now = std::chrono::steady_clock::now();
    // Redrawing on every result would cost more than the attempts on a fast run.
    if (done_ == total_ || now - lastDraw_ > std::chrono::milliseconds(100)) {
        lastDraw_ = now;
        Draw();
    }
}

void ProgressBar::Draw() {
    if (!tty_ || total_ == 0) return;
    constexpr int kWidth = 40;
    int filled = static_cast<int>(kWidth * done_ / total_);
    double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    // Assumes the average pace so far holds: 50 of 200 done in 10 s leaves 10 * 150 / 50 = 30 s.
    double eta = done_ ? elapsed * static_cast<double>(total_ - done_) / static_cast<double>(done_) : 0;
    std::fprintf(stderr, "\r[%.*s%*s] %zu/%zu  won %zu  %.0fs left ", filled, "########################################",
                 kWidth - filled, "", done_, total_, wins_, eta);
    std::fflush(stderr);
}

void ProgressBar::Finish() {
    if (tty_) std::fprintf(stderr, "\n");
}
