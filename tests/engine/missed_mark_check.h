#pragma once
// Fails the run when a frame, a layout pass or a collider's shape came out different without a
// change mark: some field was written behind the marks, and a release build would show it late.
// Debug builds redo and compare that work every frame, so every test that steps frames checks.
#include <gtest/gtest.h>

#include "engine/core/change_marks.h"

namespace eng::test {

class MissedMarkCheck : public testing::Environment {
public:
    void TearDown() override {
        EXPECT_EQ(ChangeMarks::missed(), 0u) << "something changed without a change mark (log code marks.missed)";
    }
};

inline testing::Environment* const kMissedMarkCheck = testing::AddGlobalTestEnvironment(new MissedMarkCheck);

}  // namespace eng::test
