#pragma once
// A shipped text resource (level, room and task data).
#include <string>

namespace eng {

struct TextAsset {
    std::string name;  // the last path element, as the resource is named
    std::string text;
};

}  // namespace eng
