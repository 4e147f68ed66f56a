#pragma once
// A fresh engine per test, stepped in 60 Hz frames, with a log recorder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "missed_mark_check.h"

namespace eng::test {

class EngineTest : public ::testing::Test {
protected:
    EngineTest() {
        Debug::SetEcho(false);
        listener_ = Debug::AddListener([this](const LogMessage& m) { log.push_back(m); });
    }
    ~EngineTest() override { Debug::RemoveListener(listener_); }

    void Step(int frames = 1, double dt = 1.0 / 60) {
        for (int i = 0; i < frames; ++i) engine.Frame(dt);
    }
    void StepSeconds(double seconds) { Step(static_cast<int>(seconds * 60 + 0.5)); }
    bool Logged(const std::string& code) const {
        for (auto& m : log)
            if (m.code == code) return true;
        return false;
    }

    // A programmer error stops debug and sanitizer builds; a release build logs "assert" and goes on.
    template <class Misuse>
    void ExpectAssert(Misuse&& misuse, const std::string& pattern) {
        if (Debug::assertsAbort()) {
            GTEST_FLAG_SET(death_test_style, "threadsafe");
            EXPECT_DEATH(misuse(), "\\.cpp:[0-9]+: .*" + pattern);  // where it failed, then the fix
        } else {
            misuse();
            EXPECT_TRUE(Logged("assert"));
        }
    }

    Engine engine;
    std::vector<LogMessage> log;

private:
    int listener_ = 0;
};

}  // namespace eng::test
