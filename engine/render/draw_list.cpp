#include "engine/render/draw_list.h"

namespace eng {

void DrawList::AddQuad(const std::string& texture, const Vector2 c[4], const Vector2 uvMin, const Vector2 uvMax,
                       Color color) {
    DrawCommand cmd;
    cmd.kind = DrawCommand::Kind::Triangles;
    cmd.texture = texture;
    Vertex bl{c[0], {uvMin.x, uvMax.y}, color};
    Vertex tl{c[1], {uvMin.x, uvMin.y}, color};
    Vertex tr{c[2], {uvMax.x, uvMin.y}, color};
    Vertex br{c[3], {uvMax.x, uvMax.y}, color};
    cmd.vertices = {bl, tl, tr, bl, tr, br};
    commands.push_back(std::move(cmd));
}

}  // namespace eng
