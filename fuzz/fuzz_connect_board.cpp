// Connect boards: every input is a board that can be played or a refusal with a reason.
#include "fuzz_support.h"
#include "level/connect/connect_board.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    auto balls = ConnectBoard::Parse(std::string(fuzz::Text(data, size)), &error);
    if (!balls) {
        if (error.empty()) fuzz::Fail("refusal without a reason");
        return 0;
    }
    if (balls->empty() || balls->size() % 2 != 0 || balls->size() > ConnectBoard::MAX_BALLS) fuzz::Fail("ball count");
    for (const ConnectBall& b : *balls)
        if (!(b.position.x >= ConnectBoard::MIN_X && b.position.x <= ConnectBoard::MAX_X &&
              b.position.y >= ConnectBoard::MIN_Y && b.position.y <= ConnectBoard::MAX_Y))
            fuzz::Fail("ball outside the area");
    return 0;
}
