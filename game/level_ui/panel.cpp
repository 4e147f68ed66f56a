#include "level_ui/panel.h"

#include "engine/core/game_object.h"
#include "home/ami.h"

void Panel::Show() {
    gameObject->SetActive(true);
    if (frame) Ami::PanelAmp(frame.get(), dua);
}

void Panel::Hide() { gameObject->SetActive(false); }

bool Panel::isShown() const { return gameObject->activeInHierarchy(); }
