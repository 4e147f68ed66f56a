/*
 * Keeps a registry of panels, filled by the constructor and emptied by the destructor, and a
 * running show count that stamps each panel as it appears. Topmost combines the two: among active
 * panels the highest stamp wins.
 */
#include "ui/panel.h"

#include "engine/core/game_object.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/tween/tweens.h"
#include "ui/mask.h"
#include "ui/ami.h"

namespace {
// A function-local static is built on first use, so it exists before the first panel registers,
// whatever the start-up order.
std::vector<Panel*>& Registry() {
    static std::vector<Panel*> panels;
    return panels;
}
long& ShowCount() {
    static long count = 0;
    return count;
}
}  // namespace

Panel::Panel() { Registry().push_back(this); }
Panel::~Panel() { std::erase(Registry(), this); }
const std::vector<Panel*>& Panel::Live() { return Registry(); }

void Panel::Reset() {
    Registry().clear();
    ShowCount() = 0;
}

Panel* Panel::Topmost() {
    Panel* top = nullptr;
    for (Panel* p : Registry())
        if (p->isShown() && (!top || p->shownAt_ > top->shownAt_)) top = p;
    return top;
}

// Stamps begin at 1, which leaves 0 for a panel never marked.
void Panel::MarkShown() { shownAt_ = ++ShowCount(); }

void Panel::Show() {
    MarkShown();
    gameObject->SetActive(true);
    if (frame) Ami::PanelAmp(frame.get(), dua);
}

void Panel::Hide() { gameObject->SetActive(false); }

bool Panel::isShown() const { return gameObject->activeInHierarchy(); }

void Panel::DropIn() {
    MarkShown();
    gameObject->SetActive(true);
    Mask* mask = Mask::instance.get();
    if (mask) mask->Create();
    eng::Transform* t = frame.get();
    if (!t) {
        // With no frame there is no tween to lift the mask on completion, so it is lifted here.
        if (mask) mask->Hide();
        return;
    }
    eng::Tweens::Kill(t);
    t->SetLocalScale({2, 2, 2});
    eng::DOScale(t, 1.0f, dua).SetEase(eng::Ease::OutBack).OnComplete([] {
        // Looks the mask up again, since the one covered at the start may be gone when the tween
        // ends.
        if (Mask* m = Mask::instance.get()) m->Hide();
    });
}
