/*
 * Wraps a button's handler so that each press gives its feedback first and then runs it.
 */
#include "debug/debug_buttons.h"

#include <utility>

#include "ui/button_feedback.h"

void DebugButtons::Bind(const eng::Ref<eng::Button>& button, std::function<void()> fn) {
    ButtonFeedback::Bind(button.get(), [button, fn = std::move(fn)] {
        ButtonFeedback::Press(button.get());
        fn();
    });
}
