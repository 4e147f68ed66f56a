/*
 * Builds the event id from the level number alone, so the start, complete and fail events of level
 * 7 share the id "Level_7".
 */
#include "analytics/level_progress_ga.h"

#include <string>

#include "sdk/analytics/analytics_sdk.h"

namespace {
void Send(analyticssdk::ProgressionStatus status, int curLevel) {
    // The underscore sets these ids apart from the "Level7" form that PelkGA sends.
    analyticssdk::AnalyticsSdk::Get().NewProgressionEvent(status, "Level_" + std::to_string(curLevel));
}
}  // namespace

void LevelProgressGA::Start(int curLevel) { Send(analyticssdk::ProgressionStatus::Start, curLevel); }
void LevelProgressGA::Complete(int curLevel) { Send(analyticssdk::ProgressionStatus::Complete, curLevel); }
void LevelProgressGA::Fail(int curLevel) { Send(analyticssdk::ProgressionStatus::Fail, curLevel); }
