#pragma once
// A one-line progress bar on stderr, drawn only when stderr is a terminal.
#include <chrono>
#include <cstddef>

class ProgressBar {
public:
    explicit ProgressBar(size_t total);
    void Advance(bool won);
    void Finish();

private:
    void Draw();
    size_t total_, done_ = 0, wins_ = 0;
    bool tty_;
    std::chrono::steady_clock::time_point start_, lastDraw_{};
};
