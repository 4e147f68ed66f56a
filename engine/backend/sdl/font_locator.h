#pragma once
// Finds a TrueType font among the usual system font folders; no font service is needed.
#include <string>
#include <vector>

namespace eng {

class FontLocator {
public:
    // First readable file of the candidates; LINKHOME_FONT / LINKHOME_FONT_BOLD override.
    static std::string Find(bool bold);
    static std::string FirstExisting(const std::vector<std::string>& candidates);
    static const std::vector<std::string>& Candidates(bool bold);
};

}  // namespace eng
