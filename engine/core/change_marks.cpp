/*
 * Counts each missed mark but logs just the first until ForgetMissed() zeroes the count.
 */
#include "engine/core/change_marks.h"

#include <string>

#include "engine/core/debug.h"

namespace eng {

void ChangeMarks::Missed(std::string_view where) {
    if (missed_++ > 0) return;
    Debug::LogError("marks.missed", std::string(where) + " changed without a change mark: a field is written behind the marks");
}

}  // namespace eng
