#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace levelgen {

// One key per line; arrays of objects one element per line; everything else compact.
// Keeps files diffable without spreading a 63-cell list over 63 lines.
std::string FileText(const nlohmann::ordered_json& object);

}  // namespace levelgen
