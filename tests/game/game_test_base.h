#pragma once
// Base of the game's fixtures: the game's process-wide records are at their start values before
// each test and again after it, so a whole-binary run behaves like one process per test.
// GameStatics comes first, so its reset runs before the engine is made and after it is gone.
// Fixtures without an engine of their own hold a GameStatics the same way.
#include "engine/platform/date_time.h"
#include "engine/test_engine.h"
#include "scenes/game_statics.h"

namespace gametest {

class GameTest : private GameStatics, public eng::test::EngineTest {
protected:
    // The wall clock is the one record a test replaces that the game reset leaves alone.
    GameTest() { eng::DateTime::SetNowProvider(nullptr); }
    ~GameTest() override { eng::DateTime::SetNowProvider(nullptr); }
};

}  // namespace gametest
