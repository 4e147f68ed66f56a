#pragma once
// The game's own level progression events, "Level_" + the profile's curLevel, sent straight to
// the analytics service by the screens that start, win and fail a level.
class LevelProgressGA {
public:
    // Play button, lack-of-brushes panel, or the automatic first level.
    static void Start(int curLevel);
    // Win panel's next-level or double-brushes exit, before curLevel is advanced.
    static void Complete(int curLevel);
    // Fail panel's home or retry button.
    static void Fail(int curLevel);
};
