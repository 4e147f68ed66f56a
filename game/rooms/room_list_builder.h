#pragma once
// Builds the room-list page (page 1) with its line template "UI/RoomLine", and the treasure panel.
#include "engine/core/rect_transform.h"
#include "engine/core/transform.h"

class Main;

class RoomListBuilder {
public:
    static constexpr float VIEW_INSET_TOP = 230;     // below the top bar
    static constexpr float VIEW_INSET_BOTTOM = 230;  // above the tabs

    static void Build(eng::RectTransform* page, Main& main);
    static void Treasure(eng::Transform* canvas, Main& main);

private:
    static void DefineLine();
};
