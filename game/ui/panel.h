#pragma once
// Base of every pop-up panel: Show activates it and pops its frame in, Hide deactivates it.
// Neither is virtual; a panel that needs more defines its own Show or Hide and callers call that.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"

class Panel : public eng::Component {
public:
    Panel();
    ~Panel() override;
    Panel(const Panel&) = delete;
    Panel& operator=(const Panel&) = delete;
    // Every panel alive, in creation order: what is showing is asked every few frames by the
    // tools that drive the game, and searching the scene for it each time is what they spent most on.
    static const std::vector<Panel*>& Live();
    // Empties the registry and the show order, for a new run in the same process.
    static void Reset();

    eng::Ref<eng::Transform> frame;  // may be empty: the panel then just appears
    float dua = 0.3f;  // duration of the pop-in
    // The button the back key presses while this is the topmost panel showing; empty when the
    // back key should leave the panel alone.
    eng::Ref<eng::Button> backButton;

    // The panel shown last of those showing, or null.
    static Panel* Topmost();

    void Show();
    void Hide();
    bool isShown() const;

protected:
    // The result panels' entrance: the frame shrinks in from twice its size while the mask
    // covers the screen.
    void DropIn();
    // For panels that show themselves without Show or DropIn: counts them as the newest on top.
    void MarkShown();

private:
    long shownAt_ = 0;
};
