#pragma once
// Arithmetic on profile numbers that a damaged or edited save can push to the int limits: the
// result stops at the limit instead of wrapping (or being undefined).
#include <limits>

namespace Saturating {

inline int Add(int a, int b) {
    int out = 0;
    if (!__builtin_add_overflow(a, b, &out)) return out;
    return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

inline int Sub(int a, int b) {
    int out = 0;
    if (!__builtin_sub_overflow(a, b, &out)) return out;
    return b < 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

}  // namespace Saturating
