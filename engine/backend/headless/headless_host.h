#pragma once
// Runs the engine without a window: fixed 60 Hz steps on a virtual clock and scripted input.
#include <cstdint>

#include "engine/backend/headless/headless_device.h"
#include "engine/core/engine.h"

namespace eng {

class HeadlessHost {
public:
    explicit HeadlessHost(Engine& engine, Vector2 screenSize = {1080, 1920});
    ~HeadlessHost();
    HeadlessHost(const HeadlessHost&) = delete;
    HeadlessHost& operator=(const HeadlessHost&) = delete;

    void StepFrames(int frames);
    void StepSeconds(double seconds);

    // Scripted pointer, in screen pixels (origin bottom-left); seen by the next frame.
    void PointerDown(Vector2 screen);
    void PointerMove(Vector2 screen);
    void PointerUp(Vector2 screen);
    void PointerUp();
    void KeyPress(KeyCode key);  // down now, up a frame later

    static constexpr double kFrame = 1.0 / 60;
    Engine& engine() { return engine_; }
    // What the last frame drew.
    HeadlessDevice& device() { return device_; }

private:
    Engine& engine_;
    HeadlessDevice device_;
    Vector2 last_{};
};

}  // namespace eng
