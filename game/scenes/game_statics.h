#pragma once
// Every process-wide record of the game (and the engine settings it changes) back at its
// start-of-process value. Whatever runs the game more than once in one process (the tests, the
// driver's "new") holds one of these around its engine: declared before the engine, it resets on
// the way in and again on the way out, once the engine and its objects are gone.
// The wall clock is left to whoever replaced it: the driver's clock outlives its runs.
class GameStatics {
public:
    GameStatics() { Reset(); }
    ~GameStatics() { Reset(); }
    GameStatics(const GameStatics&) = delete;
    GameStatics& operator=(const GameStatics&) = delete;

    // Call with no engine running: handles kept in statics then read null by themselves.
    static void Reset();
};
