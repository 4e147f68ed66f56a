#pragma once
// Starts a level for the driver the way the home screen's play button does: curLevel is written to
// the profile, then the shared level start loads the level scene and sets the level up in it.
#include <functional>

class LevelStart {
public:
    // A home-screen level start needs the scene loader to be idle and the boot scene to be gone.
    static bool HomeReady();
    // Returns a test for "the level is set up", to be polled once per frame.
    static std::function<bool()> Begin(int level);

private:
    static void WriteCurLevel(int level);
    // For a run without the scene loader: a plain load of the level scene, set up once it is in.
    static std::function<bool()> BeginWithoutLoader(int level);
};
