#pragma once
// The game's sorting layers, back to front. A renderer's layer decides its paint order before
// its order in layer; "UI" paints above the board.
#include <string>
#include <string_view>

namespace eng {

class SortingLayer {
public:
    static constexpr int Back = 0;
    static constexpr int Default = 1;
    static constexpr int Ball = 2;
    static constexpr int Line = 3;
    static constexpr int Effect = 4;
    static constexpr int UI = 5;
    static constexpr int count = 6;

    // -1 for an unknown name.
    static int NameToID(std::string_view name);
    static std::string IDToName(int id);
    // Paint rank of a layer; an unknown id paints as "Default".
    static int GetLayerValueFromID(int id) { return IsValid(id) ? id : Default; }
    static bool IsValid(int id) { return id >= 0 && id < count; }
};

}  // namespace eng
