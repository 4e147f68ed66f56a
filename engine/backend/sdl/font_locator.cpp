/*
 * Looks for a font by trying to open paths in order and returns the first that can be read, or an
 * empty string. Find builds the list afresh on each call, with the path from the environment in
 * front of the built-in ones. The order of the lists is therefore the order of preference.
 */
#include "engine/backend/sdl/font_locator.h"

#include <cstdlib>
#include <fstream>

namespace eng {

const std::vector<std::string>& FontLocator::Candidates(bool bold) {
    // Debian first, then the same families where other distributions and phones keep them.
    static const std::vector<std::string> regular = {
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
        "/usr/share/fonts/TTF/DejaVuSans.ttf",
        "/usr/share/fonts/dejavu/DejaVuSans.ttf",
        "/usr/share/fonts/dejavu-sans-fonts/DejaVuSans.ttf",
        "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
        "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf",
        "/usr/share/fonts/truetype/freefont/FreeSans.ttf",
        "/system/fonts/Roboto-Regular.ttf",
    };
    static const std::vector<std::string> boldFonts = {
        "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
        "/usr/share/fonts/TTF/DejaVuSans-Bold.ttf",
        "/usr/share/fonts/dejavu/DejaVuSans-Bold.ttf",
        "/usr/share/fonts/dejavu-sans-fonts/DejaVuSans-Bold.ttf",
        "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf",
        "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf",
        "/usr/share/fonts/truetype/freefont/FreeSansBold.ttf",
        "/system/fonts/Roboto-Bold.ttf",
    };
    // Both lists are static, so the returned reference stays valid after the call.
    return bold ? boldFonts : regular;
}

std::string FontLocator::FirstExisting(const std::vector<std::string>& candidates) {
    // Opening the file tests that it can be read, not that it holds a font.
    for (const std::string& path : candidates)
        if (!path.empty() && std::ifstream(path, std::ios::binary).good()) return path;
    return {};
}

std::string FontLocator::Find(bool bold) {
    const char* env = std::getenv(bold ? "LINKHOME_FONT_BOLD" : "LINKHOME_FONT");
    std::vector<std::string> list;
    // An unset or empty variable adds nothing; a path that cannot be opened falls through to the
    // built-in candidates.
    if (env && *env) list.push_back(env);
    const auto& own = Candidates(bold);
    list.insert(list.end(), own.begin(), own.end());
    return FirstExisting(list);
}

}  // namespace eng
