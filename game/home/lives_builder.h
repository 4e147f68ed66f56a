#pragma once
// Builds the two lives panels, hidden, on the home canvas and puts them in the home registry.
#include "engine/core/rect_transform.h"
#include "engine/core/transform.h"

class Main;

class LivesBuilder {
public:
    static void Build(eng::Transform* canvas, Main& main);

private:
    // The card both panels share: the heart on top, five lives for coins beside one for an ad
    // below, the close button that the back key presses too. The panel's own lines go between.
    template <class P>
    static P* Card(eng::Transform* canvas, const char* name, float height, const char* title);
};
