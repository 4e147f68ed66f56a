#pragma once
// Static registries the game reaches by name instead of searching the scene.
//
// Config holds the loaded profile and the current room's table. They are shared records, not
// scene objects: every feature edits them in place and then rewrites the file. Loader.LoadConfig
// replaces both at each home-scene start; before the first load they are null.
//
// Object holds each scene's registry components. Each is a weak handle that its owner overwrites in
// its creation hook (Global::Object::main = this;). Nothing clears them when a scene unloads, but
// the handle then reads null instead of dangling. The types are only declared here; include the
// owner's header to use one.
#include <memory>

#include "engine/core/ref.h"

class UserData;
class RoomDataTable;
class Main;
class BattleMain;
class Ami;
class Shop;

class Global {
public:
    class Config {
    public:
        static inline std::shared_ptr<UserData> userdata;
        static inline std::shared_ptr<RoomDataTable> roomDataTable;
    };

    class Object {
    public:
        static inline eng::Ref<Main> main;
        static inline eng::Ref<BattleMain> battleMain;
        static inline eng::Ref<Ami> ami;
        static inline eng::Ref<Shop> shop;
    };
};
