#include "ui/panel.h"

#include "engine/core/game_object.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/tween/tweens.h"
#include "ui/mask.h"
#include "ui/ami.h"

namespace {
std::vector<Panel*>& Registry() {
    static std::vector<Panel*> panels;
    return panels;
}
}  // namespace

Panel::Panel() { Registry().push_back(this); }
Panel::~Panel() { std::erase(Registry(), this); }
const std::vector<Panel*>& Panel::Live() { return Registry(); }

void Panel::Show() {
    gameObject->SetActive(true);
    if (frame) Ami::PanelAmp(frame.get(), dua);
}

void Panel::Hide() { gameObject->SetActive(false); }

bool Panel::isShown() const { return gameObject->activeInHierarchy(); }

void Panel::DropIn() {
    gameObject->SetActive(true);
    Mask* mask = Mask::instance.get();
    if (mask) mask->Create();
    eng::Transform* t = frame.get();
    if (!t) {
        if (mask) mask->Hide();
        return;
    }
    eng::Tweens::Kill(t);
    t->SetLocalScale({2, 2, 2});
    eng::DOScale(t, 1.0f, dua).SetEase(eng::Ease::OutBack).OnComplete([] {
        if (Mask* m = Mask::instance.get()) m->Hide();
    });
}
