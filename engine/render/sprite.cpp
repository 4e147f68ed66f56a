/*
 * Forwards the lookup by name to the one shared sprite registry.
 */
#include "engine/render/sprite.h"

#include "engine/render/sprite_registry.h"

namespace eng {

const Sprite* Sprite::Find(const std::string& name) { return SpriteRegistry::Instance().Find(name); }

}  // namespace eng
