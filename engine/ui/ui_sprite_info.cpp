/*
 * Defines the shared sprite lookup, which is empty until one is assigned.
 */
#include "engine/ui/ui_sprite_info.h"

namespace eng {

std::function<bool(const std::string&, SpriteMetrics&)> UISpriteInfo::lookup;

}  // namespace eng
