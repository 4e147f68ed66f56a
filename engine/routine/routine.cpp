/*
 * Logs an exception that escapes a routine's body; the routine then counts as done, and its
 * resumer sees no exception.
 */
#include "engine/routine/routine.h"

#include <exception>

#include "engine/core/debug.h"

namespace eng {

void Routine::promise_type::unhandled_exception() {
    try {
        // Rethrows the exception in flight so the handlers can tell its type.
        throw;
    } catch (const std::exception& e) {
        Debug::LogError("routine.exception", e.what());
    } catch (...) {
        Debug::LogError("routine.exception", "unknown exception in a routine");
    }
}

}  // namespace eng
