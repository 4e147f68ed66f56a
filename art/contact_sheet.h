// One PNG that shows every sprite on a checkerboard with its name, for looking the art over.
#pragma once

#include <cstddef>
#include <deque>
#include <string>

#include "sprite_catalog.h"

namespace art {

class ContactSheet {
public:
    static bool Write(const SpriteCatalog& catalog, const std::string& path, std::string& error);

private:
    static bool WritePage(const std::deque<SpriteInfo>& all, size_t first, size_t last,
                          const std::string& path, std::string& error);
};

}  // namespace art
