/*
 * Converts between layer names and ids, an id being the name's index in kNames.
 */
#include "engine/render/sorting_layer.h"

#include <array>

namespace eng {
namespace {
// The order must match the id constants: "Ball" at index 2 is SortingLayer::Ball.
constexpr std::array<std::string_view, SortingLayer::count> kNames{"Back", "Default", "Ball", "Line", "Effect", "UI"};
}

int SortingLayer::NameToID(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<int>(i);
    return -1;
}

std::string SortingLayer::IDToName(int id) { return IsValid(id) ? std::string(kNames[static_cast<size_t>(id)]) : std::string(); }

}  // namespace eng
