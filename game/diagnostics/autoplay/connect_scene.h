#pragma once
// Reads the running connect board for the router, straight from the scene objects: every ball
// with its kind, centre and collider radius, the lines finished so far, and the pairs still open.
#include <optional>
#include <vector>

#include "diagnostics/autoplay/connect_layout.h"

class BallConnect;

class ConnectScene {
public:
    struct Board {
        ConnectLayout layout;
        std::vector<BallConnect*> balls;  // beside layout.balls, valid until the next frame
        int joined = 0;                   // balls joined to a partner
    };

    // Null when no connect board is running. Open balls of one kind are paired two by two in
    // board order, the way the board files list their pairs.
    static std::optional<Board> Read();
};
