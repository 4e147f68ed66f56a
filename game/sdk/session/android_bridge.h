#pragma once
// What the game reaches through the platform's Java bridge. On a desktop the application object
// is stood in for by its text form.
#include <string>

namespace sessionsdk {

class AndroidBridge {
public:
    static std::string CurrentApplication();
};

}  // namespace sessionsdk
