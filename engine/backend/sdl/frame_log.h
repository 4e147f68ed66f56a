#pragma once
// For the window benchmark (--frame-log FILE): when the first frame was presented, then once a
// second the frames presented and skipped so far and the process's CPU time, as key=value lines.
#include <cstdint>
#include <cstdio>
#include <string>

namespace eng {

class FrameLog {
public:
    explicit FrameLog(const std::string& path);
    ~FrameLog();
    FrameLog(const FrameLog&) = delete;
    FrameLog& operator=(const FrameLog&) = delete;

    bool open() const { return file_ != nullptr; }
    // now: seconds since the window opened.
    void OnFrame(double now, bool presented);

private:
    void WriteTotals(double now);

    std::FILE* file_ = nullptr;
    uint64_t presented_ = 0;
    uint64_t skipped_ = 0;
    double nextLine_ = 1;
};

}  // namespace eng
