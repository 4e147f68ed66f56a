/*
 * Converts colour types to names and back by table position, so the table must keep the enum's
 * order. Names match exactly, and unknown input yields "?" or nullopt.
 */
#include "board/ecolor_type.h"

#include <array>

namespace {
constexpr std::array<std::string_view, 7> kNames{"Bule", "Green", "Orange", "Pink", "Purple", "Red", "Pearl"};
}

std::string_view ToString(EColor_Type type) {
    auto i = static_cast<size_t>(type);
    return i < kNames.size() ? kNames[i] : std::string_view{"?"};
}

std::optional<EColor_Type> ParseColorType(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<EColor_Type>(i);
    return std::nullopt;
}
