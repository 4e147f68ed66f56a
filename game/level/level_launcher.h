#pragma once
// The one level start every screen and tool calls: "SampleScene" loads behind the loading
// overlay and the profile's curLevel is set up in the load's callback (the record, the mode, the
// entry card). It tests no lives and no button locks: the home's play button does that before
// calling it, and programmatic starts (the driver, the sim, the developer start) skip both.
class LevelLauncher {
public:
    static constexpr const char* LEVEL_SCENE = "SampleScene";

    // A new attempt: the "Level_" start event, then the load. False when no loader is there.
    static bool StartLevel();
    // The fail panel's retry: the same load, without a start event (the failure was reported).
    static bool RestartLevel();
    // Sets the freshly loaded level scene up for level.
    static void SetUpLevel(int level);

private:
    static bool Load();
};
