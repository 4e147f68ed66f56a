/*
 * Gives a tap its sound, haptic and animation, and binds click handlers. A missing music manager,
 * Ami or button skips just its own part, so Press still taps without them.
 */
#include "ui/button_feedback.h"

#include "runtime/global.h"
#include "runtime/haptics.h"
#include "runtime/music_mgr.h"
#include "ui/ami.h"

void ButtonFeedback::Tap() {
    if (MusicMgr* music = MusicMgr::Instance()) music->PlaySoundOneShot("Click");
    Haptics::LightTap();
}

void ButtonFeedback::Press(eng::Button* button) {
    Tap();
    if (Ami* ami = Global::Object::ami.get(); ami && button) ami->ButtonClick(button);
}

void ButtonFeedback::Bind(eng::Button* button, std::function<void()> fn) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(fn));
}
