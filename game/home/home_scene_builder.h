#pragma once
// Builds the home scene: its root with the scene's services and Main, the canvas with the page
// strip and its five pages, the bars, and every home panel.
class HomeSceneBuilder {
public:
    static void Build();
};
