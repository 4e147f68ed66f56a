/*
 * Both players carry the same default habit numbers and differ only in kind; names must match
 * exactly, so "Strong" gives nullopt.
 */
#include "diagnostics/autoplay/player_model.h"

PlayerModel PlayerModel::Strong() { return PlayerModel{}; }

PlayerModel PlayerModel::Casual() {
    PlayerModel m;
    m.kind = Kind::Casual;
    return m;
}

std::optional<PlayerModel> PlayerModel::Named(const std::string& name) {
    if (name == "strong") return Strong();
    if (name == "casual") return Casual();
    return std::nullopt;
}

const char* PlayerModel::Name() const { return casual() ? "casual" : "strong"; }
