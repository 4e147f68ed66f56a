#pragma once
#include <optional>
#include <string_view>

// Ball kind. Pink exists only in connect mode; a pearl is never linked.
// Bule is blue; the spelling is kept because level files and sprite names use it.
enum class EColor_Type : int { Bule = 0, Green = 1, Orange = 2, Pink = 3, Purple = 4, Red = 5, Pearl = 6 };

std::string_view ToString(EColor_Type type);
std::optional<EColor_Type> ParseColorType(std::string_view name);
