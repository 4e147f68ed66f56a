#pragma once
// Named physics and render layers.
#include <initializer_list>
#include <string_view>

namespace eng {

class LayerMask {
public:
    static constexpr int Default = 0;
    static constexpr int UI = 5;
    static constexpr int Ball = 8;
    static constexpr int Back = 9;
    static constexpr int Line = 10;

    static int NameToLayer(std::string_view name);  // -1 for an unknown name
    static std::string_view LayerToName(int layer);
    static int GetMask(std::initializer_list<std::string_view> names);
    static constexpr int Everything = ~0;
};

}  // namespace eng
