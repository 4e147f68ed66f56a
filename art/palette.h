// Colours of the six ball kinds and the shared UI tones.
#pragma once

#include <array>

#include "paint.h"

namespace art {

struct BallColour {
    const char* kind;    // ball kind name, letter for letter as the game spells it
    const char* colour;  // colour word used by the frame and effect names
    Rgb base;
};

inline const std::array<BallColour, 6> kBallColours = {{
    {"Bule", "Blue", Hex(0x2C8CF2)},
    {"Green", "Green", Hex(0x45BE2E)},
    {"Orange", "Orange", Hex(0xFF9316)},
    {"Pink", "Pink", Hex(0xF45CC8)},
    {"Purple", "Purple", Hex(0x9B50E6)},
    {"Red", "Red", Hex(0xE8322F)},
}};

inline const Rgb kPearl = Hex(0xF3EEF6);
inline const Rgb kGold = Hex(0xFFC629);
inline const Rgb kGoldDark = Hex(0xB86E00);
inline const Rgb kInk = Hex(0x3B2352);       // outlines of UI pieces
inline const Rgb kCream = Hex(0xFFF6E6);     // panel body
inline const Rgb kPanelRim = Hex(0x8C5A3C);  // panel outline
inline const Rgb kIce = Hex(0xBFEBFF);
inline const Rgb kWater = Hex(0x2E9BEA);
inline const Rgb kWhite = {1, 1, 1};
inline const Rgb kBlack = {0, 0, 0};

}  // namespace art
