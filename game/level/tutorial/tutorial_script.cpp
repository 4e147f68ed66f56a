/*
 * Keeps a fixed table of guided moves and finds one by exact level number.
 */
#include "level/tutorial/tutorial_script.h"

#include <array>

namespace {

using Path = TutorialScript::HandPath;

const std::array<TutorialScript, 4>& Scripts() {
    // Built on first use and kept until exit, so pointers from Find stay valid. In a Stroke
    // script, cells after the third may be linked but the hand does not visit them.
    static const std::array<TutorialScript, 4> scripts{{
        {103, "Connect a closed square to collect the same colored balls!", {{3, 2}, {2, 2}, {2, 3}, {3, 3}}, Path::Square},
        {113, "Link with Jelly to spread it!", {{4, 2}, {3, 2}, {2, 2}}, Path::Stroke},
        {131, "Take the CANDY to the bottom to collect them!", {{2, 2}, {1, 2}, {0, 2}, {3, 2}, {5, 1}, {5, 3}}, Path::Stroke},
        {144, "Link over the ice 3 times to shatter and collect it!", {{2, 1}, {1, 1}, {1, 2}, {2, 2}}, Path::Square},
    }};
    return scripts;
}

}  // namespace

const TutorialScript* TutorialScript::Find(int level) {
    for (const TutorialScript& s : Scripts())
        if (s.level == level) return &s;
    return nullptr;
}
