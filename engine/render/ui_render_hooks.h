#pragma once
// Connects the UI to the renderer: sprite sizes and borders for images, and the main camera's
// projection for world-space canvases. The UI keeps no dependency on the renderer this way.
namespace eng {

class UIRenderHooks {
public:
    static void Install();
};

}  // namespace eng
