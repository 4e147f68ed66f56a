// Writes the shipped room texts from the room tables: data/Rooms/Json/Room{n}.json for every room
// the game ships. Run it after changing a table; a test checks the files still match.
//
//   build/tools/roomdata/linkhome-roomdata data/Rooms/Json
#include <cstdio>
#include <string>

#include "engine/platform/file_util.h"
#include "engine/platform/json_mapper.h"
#include "rooms/room_catalog.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT_DIR\n", argv[0]);
        return 2;
    }
    const std::string dir = argv[1];
    for (const RoomDef& def : RoomCatalog::All()) {
        const std::string path = eng::FileUtil::Join(dir, "Room" + std::to_string(def.id) + ".json");
        if (!eng::FileUtil::WriteAtomic(path, eng::JsonMapper::ToJson(RoomCatalog::Record(def)) + "\n")) {
            std::fprintf(stderr, "could not write %s\n", path.c_str());
            return 1;
        }
        std::printf("%s\n", path.c_str());
    }
    return 0;
}
