/*
 * Translates between layer names and numbers by scanning one fixed table, and combines names into
 * a bit mask.
 */
#include "engine/core/layer_mask.h"

#include <array>
#include <utility>

namespace eng {
namespace {
constexpr std::array<std::pair<std::string_view, int>, 8> kLayers{{
    {"Default", 0}, {"TransparentFX", 1}, {"Ignore Raycast", 2}, {"Water", 4},
    {"UI", 5}, {"Ball", 8}, {"Back", 9}, {"Line", 10},
}};
}

int LayerMask::NameToLayer(std::string_view name) {
    for (auto& [n, l] : kLayers)
        if (n == name) return l;
    return -1;
}

std::string_view LayerMask::LayerToName(int layer) {
    for (auto& [n, l] : kLayers)
        if (l == layer) return n;
    // A number absent from the table, such as 3, gives an empty view.
    return {};
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (auto n : names) {
        int l = NameToLayer(n);
        // Unknown names add no bit, as shifting by -1 is undefined; "UI" and "Ball" give 32 | 256
        // = 288.
        if (l >= 0) mask |= 1 << l;
    }
    return mask;
}

}  // namespace eng
