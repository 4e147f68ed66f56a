#pragma once
// Base of every pop-up panel: Show activates it and pops its frame in, Hide deactivates it.
// Neither is virtual; a panel that needs more defines its own Show or Hide and callers call that.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

class Panel : public eng::Component {
public:
    Panel();
    ~Panel() override;
    Panel(const Panel&) = delete;
    Panel& operator=(const Panel&) = delete;
    // Every panel alive, in creation order: what is showing is asked every few frames by the
    // tools that drive the game, and searching the scene for it each time is what they spent most on.
    static const std::vector<Panel*>& Live();

    eng::Ref<eng::Transform> frame;  // may be empty: the panel then just appears
    float dua = 0.3f;

    void Show();
    void Hide();
    bool isShown() const;

protected:
    // The result panels' entrance: the frame shrinks in from twice its size while the mask
    // covers the screen.
    void DropIn();
};
